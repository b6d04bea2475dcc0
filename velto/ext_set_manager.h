#pragma once

#include <memory>
#include <string>

#include "velto/list_target.h"
#include "velto/set_manager.h"
#include "velto/taskbar_icon.h"

// The set manager programs instantiate: a notification-area icon that shows
// what the connection is doing, list and combo boxes filled from queries,
// exporters and scripts, static queries from a tree file.
class kzlClass_ExtSetManager : public kzlClass_SetManager {
public:
    explicit kzlClass_ExtSetManager(const std::string& dataSource = "",
                                    kzlClass_Database* database = nullptr,
                                    int isConnectionString = 0,
                                    int maximumOpenConnections = defaultMaximumOpenConnections,
                                    int errorsInMessageBoxes = 1,
                                    const std::string& logFile = DefaultVeltoLogFile(),
                                    int trayIcon = 0);
    ~kzlClass_ExtSetManager() override;

    using kzlClass_SetManager::Init;
    int AddCloneDB(int queriesAllowed, int statementsAllowed, int storedProceduresAllowed,
                   const std::string& connectionString, const std::string& dsn,
                   std::string* errorText) override;
    void Exit() override;
    void Disconnect() override;
    int RunStoredProcedure(const std::string& procedure, ParameterList* parameters, int reorder,
                           std::string* errorText, int showErrors) override;

    // The set manager's Init; the tray flag only governs icon and tooltip updates.
    virtual void Init(const std::string& dataSource, kzlClass_Database* database,
                      int isConnectionString, int maximumOpenConnections, int errorsInMessageBoxes,
                      const std::string& logFile, int trayIcon, std::string* errorText);
    virtual void ShowTrayIcon();
    virtual void HideTrayIcon();
    // A custom icon is a resource of the calling program.
    virtual void UseCustomTrayIcon(unsigned id);
    virtual void UseStandardTrayIcon();
    // The icon the manager draws with; a window library hands in its own.
    void SetTaskbarIcon(std::unique_ptr<kzlClass_SetManager_TaskbarIcon> icon);
    kzlClass_SetManager_TaskbarIcon* GetTaskbarIcon() const { return trayIcon_.get(); }
    int IsTrayIconShown() const { return trayShown_; }

    // Box fills from the recordset's current row to its end; the recordset
    // stays open. With the unique flag a row is left out when the box holds
    // its text already (whole text, any case). The format replaces "%i" by
    // the i-th column's text; the item-data fills take the first column as
    // text and the second, when not empty, as item data.
    virtual void FillComboBox(kzlClass_ListTarget* comboBox, kzlClass_Recordset* recordset,
                              const std::string& format, int reset, int unique);
    virtual void FillComboBox(kzlClass_ListTarget* comboBox, kzlClass_Recordset* recordset,
                              int unique);
    virtual void FillComboBox(kzlClass_ListTarget* comboBox, const std::string& query,
                              const std::string& format, int reset, int easy, int unique,
                              long databaseIndex);
    virtual void FillComboBox(kzlClass_ListTarget* comboBox, const std::string& query, int easy,
                              int unique, long databaseIndex);
    virtual void FillListBox(kzlClass_ListTarget* listBox, kzlClass_Recordset* recordset,
                             const std::string& format, int reset, int unique);
    virtual void FillListBox(kzlClass_ListTarget* listBox, kzlClass_Recordset* recordset,
                             int unique);
    virtual void FillListBox(kzlClass_ListTarget* listBox, const std::string& query,
                             const std::string& format, int reset, int easy, int unique,
                             long databaseIndex);
    virtual void FillListBox(kzlClass_ListTarget* listBox, const std::string& query, int easy,
                             int unique, long databaseIndex);

    // Exporters over a query run with EasyQuery or Query on every database.
    virtual std::string QueryToHTMLTable(const std::string& query, int easy, int showErrors,
                                         const std::string& captions, const std::string& widths,
                                         int header, const std::string& tableColour,
                                         long borderWidth, const std::string& headerColour);
    virtual std::string QueryToHTMLRecords(const std::string& query, int easy, int showErrors,
                                           const std::string& captions, const std::string& widths,
                                           int withCaptions, const std::string& tableColour,
                                           long borderWidth);
    virtual std::string QueryToXML(const std::string& query, int easy, int showErrors);
    virtual std::string QueryToDHTMLFilterComboBox(const std::string& query, int easy,
                                                   int showErrors, const std::string& shownClass,
                                                   const std::string& hiddenClass,
                                                   const std::string& name,
                                                   const std::string& documentPrefix);
    // Without a block name the block is named after the query's table.
    virtual std::string QueryToTreeFile(const std::string& query, int easy, int showErrors,
                                        int withDatabaseIndex, const std::string& blockName);
    virtual std::string TableToInsertScript(const std::string& table, int showErrors);
    virtual std::string QueryToTabDelimetered(const std::string& query, int easy, int showErrors);
    virtual std::string QueryToCSV(const std::string& query, int easy, int showErrors);
    // Scripts from the ODBC catalogue: the table with its column types and
    // primary key, and the foreign keys among the TAB-separated tables.
    virtual std::string TableToCreateScript(const std::string& schema, const std::string& table,
                                            int showErrors);
    virtual std::string ForeignKeysCreateScript(const std::string& schema,
                                                const std::string& tables, int showErrors);

    // Every block of the file as a static query named after it; 0 when the
    // file did not open.
    virtual int LoadTreeFileToStaticQueries(const std::string& fileName);

    // Brings the copies of a central table (rows with negated keys) up to
    // date in one transaction: gone ones deleted after the delete statements
    // ("%1", "%2": the copy's keys), matched ones updated, new ones inserted.
    // Rows keyed 0 are skipped and reported; delete statements must hold %1
    // or %2, and those that would also delete the user's own rows (a first
    // column of 0 or more) are reported too, though they run. 1 when the
    // table committed (or had nothing to do); the error text receives the
    // reasons otherwise, the rows left out and the own rows reached.
    virtual int Sync(kzlClass_SetManager* source, const std::string& table, const std::string& key,
                     const std::string& secondKey, const std::string& negatedColumns,
                     const std::string& deleteStatements, std::string* errorText);

    const std::string& GetDisplayName() const { return displayName_; }
    const std::string& GetVersionText() const { return versionText_; }

protected:
    void _Connect(std::string* errorText) override;
    kzlClass_EmptyRecordset* _Query(kzlClass_Database* database, const std::string& query,
                                    int showErrors, kzlClass_EmptyRecordset* result,
                                    std::string* errorText, long databaseIndex) override;
    kzlClass_StaticRecordset* _QueryToStatic(kzlClass_Database* database, const std::string& query,
                                             int showErrors, kzlClass_StaticRecordset* result,
                                             std::string* errorText, long databaseIndex) override;
    int _Statement(kzlClass_Database* database, const std::string& statement, int showErrors,
                   std::string* errorText) override;
    virtual void _SetToolTip();

    // The query's result, run as the exporters and fills run it.
    kzlClass_EmptyRecordset* exportQuery(const std::string& query, int easy, int showErrors,
                                         long databaseIndex);

private:
    // How many of the rows a delete statement reaches are the user's own.
    long ownRowsDeletedBy(const std::string& statement);
    // Shows the icon while the tray is shown and no custom icon is in use.
    void switchIcon(unsigned id);
    void fillFormatted(kzlClass_ListTarget* box, kzlClass_Recordset* recordset,
                       const std::string& format, int reset, int unique);
    void fillWithData(kzlClass_ListTarget* box, kzlClass_Recordset* recordset, int unique,
                      bool trimText);

    std::unique_ptr<kzlClass_SetManager_TaskbarIcon> trayIcon_;
    std::string displayName_ = "Velto";
    std::string versionText_;
    int trayShown_ = 0;
    int customIconInUse_ = 0;
    unsigned customIcon_ = 0;
};

// The name a query's result goes by: the table of a plain "SELECT * FROM
// table" query, else the query text.
std::string QueryResultName(const std::string& query);

// A format with "%i" replaced by the i-th of the values (from 1), the highest
// number first so that "%10" is not read as "%1" and a "0".
std::string FormatColumns(const std::string& format, const std::vector<std::string>& values);
