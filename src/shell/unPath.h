#pragma once
#include "platform/Form.h"

#include <functional>

namespace platform {
class Label;
class Edit;
class Button;
class DriveComboBox;
class DirectoryListBox;
} // namespace platform

namespace shell {

// Asks the player where the game's data folder is when the start-up search found
// none, typically on the CD-ROM drive.
class TFPath : public platform::Form {
    Q_OBJECT
public:
    // store: keeps the confirmed folder (settings written and read back); false if
    // it could not be stored.
    explicit TFPath(const QString &failingPath, std::function<bool(const QString &)> store);

    bool pathConfirmed() const { return m_confirmed; }
    QString confirmedPath() const { return m_path; }

    // Handlers, named after the events they serve.
    void DriveComboBox1Change();
    void BTestMouseDown();
    void BTestMouseUp();
    void BStopMouseDown();

private:
    std::function<bool(const QString &)> m_store;
    bool m_confirmed = false;
    QString m_path;
    platform::Label *LOldPath;
    platform::Edit *ENewPath;
    platform::DriveComboBox *DriveComboBox1;
    platform::DirectoryListBox *DirBox1;
};

} // namespace shell
