/*
 * DriveComboBox lists the volumes from Drives::chooserRoots, keeping each one's root folder as
 * item data, and emits driveChanged with that root whenever the chosen item changes.
 * DirectoryListBox shows only the folders of one drive, in a single column and with no header,
 * through a QFileSystemModel. A change of the current item emits folderChanged. setDrive roots the
 * tree at a drive and selects that root. setFolder opens the way to a folder, selects it, and
 * arranges a second scroll once the model has read the folder's parent.
 */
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
    // Signals stay blocked while the list is cleared and refilled, so a reload emits no
    // driveChanged for the passing indexes.
    const QSignalBlocker block(this);
    clear();
    for (const Volume &v : Drives::chooserRoots())
        addItem(Drives::displayName(v), v.root);
}

QString DriveComboBox::drive() const { return currentData().toString(); }

void DriveComboBox::setDrive(const QString &root)
{
    const int i = findData(root);
    // A root that is not listed leaves the choice as it is and emits nothing.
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
    // Folders are read in the background: the one set is brought into view once
    // the folder holding it has been read.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        const QModelIndex current = currentIndex();
        // Scrolls only when the folder just read is the parent of the current item, and only once
        // per setFolder.
        if (m_scrollPending && current.isValid() && m_model->filePath(current.parent()) == path) {
            m_scrollPending = false;
            scrollTo(current, QAbstractItemView::PositionAtCenter);
        }
    });
}

void DirectoryListBox::setDrive(const QString &root)
{
    setRootIndex(m_model->index(root));
    setFolder(root);
}

QString DirectoryListBox::folder() const
{
    const QModelIndex i = currentIndex();
    // With no current item, the folder is the shown root, the drive itself.
    if (!i.isValid())
        return m_model->filePath(rootIndex());
    return m_model->filePath(i);
}

void DirectoryListBox::setFolder(const QString &folder)
{
    const QModelIndex i = m_model->index(folder);
    if (i.isValid()) {
        // Each ancestor below the shown root is expanded, so the item can be seen; setCurrentIndex
        // then emits folderChanged through currentChanged.
        for (QModelIndex up = i.parent(); up.isValid() && up != rootIndex(); up = up.parent())
            expand(up);
        setCurrentIndex(i);
        scrollTo(i, QAbstractItemView::PositionAtCenter);
        // The first scrollTo can come before the parent has been read; the flag has the
        // directoryLoaded handler scroll again.
        m_scrollPending = true;
    }
}

} // namespace platform
