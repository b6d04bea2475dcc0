#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_sink.h"
#include "platform/settings_store.h"

class QCheckBox;
class kzlClass_ExtSetManager;

namespace platform::ui {
template <class Box> class ItemBox;
}
class QComboBox;

// Dialog 204: the central and the local program database (a SQLite file path
// or an ODBC data source) and whether they are synchronised at start-up.
// OK writes what changed to the settings store (everything with force write)
// and, when asked to, says that it takes effect after a restart.
//
// In edit-main-database mode the caller runs on the central database as its
// local one: the texts it hands in and takes back are in that exchanged
// order, while the dialog shows and stores them in their own order, so the
// next normal start does not edit the central database.
class dlg_ProgrammaDatabaseInstellingen : public QDialog {
public:
    static constexpr int resourceId = 204;
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;
    static constexpr int centraalId = 1222;
    static constexpr int lokaalId = 1223;
    static constexpr int autoSyncId = 1224;
    static constexpr int bladerenCentraalId = 1285;
    static constexpr int bladerenLokaalId = 1286;

    // Asks for a database file; nothing on Cancel.
    using FileChooser = std::function<std::optional<std::string>(QWidget* parent)>;

    explicit dlg_ProgrammaDatabaseInstellingen(platform::SettingsStore& settings,
                                               QWidget* parent = nullptr);
    ~dlg_ProgrammaDatabaseInstellingen() override;

    void SetInstellingen(const std::string& centraal, const std::string& lokaal, int autoSync,
                         int forceWrite, int restartMessage);
    void SetEditMainDatabase(int editMainDatabase) { m_bEditMainDatabase = editMainDatabase; }
    // Lists the computer's data sources; borrowed, may be null.
    void SetDatabase(kzlClass_ExtSetManager* database) { m_pDatabase = database; }
    // Message boxes over the dialog unless another sink is given (borrowed).
    void SetMessageSink(platform::MessageSink* messages);
    void SetFileChooser(FileChooser chooser) { m_FileChooser = std::move(chooser); }

    std::string GetPrimaryDSN() const { return m_Centraal; }
    std::string GetSecondaryDSN() const { return m_Lokaal; }
    int GetAutoSync() const { return m_AutoSync; }

    // Fills the controls and runs the dialog: 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnOK();
    void OnBladerenCentraal();
    void OnBladerenLokaal();

protected:
    void accept() override { OnOK(); }

private:
    void KiesDatabase(platform::ui::ItemBox<QComboBox>* box);
    // What a box shows as the source it stands for: a path given to it (a
    // stored one, a chosen file) as it was given, whatever letters or bytes
    // it holds that the box shows otherwise; a typed text as typed.
    void Toon(platform::ui::ItemBox<QComboBox>* box, const std::string& bron);
    std::string BronVan(const QComboBox& box) const;

    platform::SettingsStore& m_Settings;
    std::string m_Centraal;
    std::string m_Lokaal;
    int m_AutoSync = 0;
    int m_bForceWrite = 0;
    int m_bRestartMessage = 1;
    int m_bEditMainDatabase = 0;
    kzlClass_ExtSetManager* m_pDatabase = nullptr;
    std::unique_ptr<platform::MessageSink> m_OwnMessages;
    platform::MessageSink* m_pMessages;
    FileChooser m_FileChooser;

    platform::ui::ItemBox<QComboBox>* m_CentraalBox;
    platform::ui::ItemBox<QComboBox>* m_LokaalBox;
    QCheckBox* m_AutoSyncBox;
    std::vector<std::pair<QString, std::string>> m_GetoondeBronnen;
};
