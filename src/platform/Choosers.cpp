#include "platform/Choosers.h"

#include "platform/Drives.h"

#include <QFileSystemModel>
#include <QHeaderView>

namespace platform {

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent)
{
    reload();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit driveChanged(drive()); });
}

void DriveComboBox::reload()
{
    const QSignalBlocker block(this);
    clear();
    for (const Volume &v : Drives::chooserRoots())
        addItem(Drives::displayName(v), v.root);
}

QString DriveComboBox::drive() const { return currentData().toString(); }

void DriveComboBox::setDrive(const QString &root)
{
    const int i = findData(root);
    if (i >= 0)
        setCurrentIndex(i);
}

DirectoryListBox::DirectoryListBox(QWidget *parent) : QTreeView(parent), m_model(new QFileSystemModel(this))
{
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &) { emit folderChanged(folder()); });
}

void DirectoryListBox::setDrive(const QString &root)
{
    setRootIndex(m_model->index(root));
    setFolder(root);
}

QString DirectoryListBox::folder() const
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return m_model->filePath(rootIndex());
    return m_model->filePath(i);
}

void DirectoryListBox::setFolder(const QString &folder)
{
    const QModelIndex i = m_model->index(folder);
    if (i.isValid()) {
        setCurrentIndex(i);
        scrollTo(i);
    }
}

} // namespace platform
