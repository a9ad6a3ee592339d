#pragma once
#include "platform/InputEvents.h"

#include <QComboBox>
#include <QTreeView>

class QFileSystemModel;

namespace platform {

// A list of the machine's drives: its mounted volumes, by root folder.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent = nullptr);
    void reload();
    QString drive() const; // the chosen root folder
    void setDrive(const QString &root);

signals:
    void driveChanged(const QString &root);
};

// The folder tree of one drive.
class DirectoryListBox : public QTreeView {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget *parent = nullptr);
    void setDrive(const QString &root);
    QString folder() const;
    void setFolder(const QString &folder);

signals:
    void folderChanged(const QString &folder);

private:
    QFileSystemModel *m_model;
    bool m_scrollPending = false; // the folder set waits for its parent to be read
};

} // namespace platform
