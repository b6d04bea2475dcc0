/*
 * Shows a set manager's figures and its session log as two tabs. The constructor reads everything
 * once: diagnosticsPage turns the collected texts into read-only fields, and FillSessionLog parses
 * the log into a tree. The fields are also kept in a list, which fieldText searches by label.
 */
#include "velto/ui/diagnostics_sheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "platform/ui/tree_widget_control.h"
#include "velto/diagnostics_texts.h"
#include "velto/set_manager.h"
#include "velto/tree_file.h"
#include "velto/version.h"

using platform::ui::toQString;

kzlClass_DiagnosticsSheet::kzlClass_DiagnosticsSheet(kzlClass_SetManager* manager, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(toQString(AfxGetVeltoVersion() + " Diagnostics"));
    auto* pages = new QTabWidget;
    pages->addTab(diagnosticsPage(manager), QStringLiteral("Diagnostische gegevens"));
    tree_ = new QTreeWidget;
    tree_->setHeaderHidden(true);
    // Without a manager an empty log is passed, which leaves the tree empty.
    FillSessionLog(*tree_, manager ? manager->GetSessionLog() : std::string());
    auto* logPage = new QWidget;
    auto* logLayout = new QVBoxLayout(logPage);
    logLayout->addWidget(tree_);
    pages->addTab(logPage, QStringLiteral("Sessie Log"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // A Close button has the reject role, so the box emits rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
}

QWidget* kzlClass_DiagnosticsSheet::diagnosticsPage(kzlClass_SetManager* manager) {
    const kzlDiagnosticsTexts texts = DiagnosticsTexts(manager);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Takes pointers to the strings in texts, which lives until this method returns; each field
    // copies its string at once.
    auto group = [&](const QString& title,
                     std::initializer_list<std::pair<const char*, const std::string*>> rows) {
        auto* box = new QGroupBox(title);
        auto* form = new QFormLayout(box);
        for (const auto& [label, text] : rows) {
            auto* field = new QLineEdit(toQString(*text));
            field->setReadOnly(true);
            // The label doubles as the lookup key of fieldText, so it has to match exactly:
            // "Aantal commits:" has a colon and "Aantal rollbacks" has none.
            field->setObjectName(QString::fromLatin1(label));
            fields_.append(field);
            form->addRow(QString::fromLatin1(label), field);
        }
        layout->addWidget(box);
    };
    group(QStringLiteral("Diagnostische gegevens:"),
          {{"Aantal uitgevoerde queries:", &texts.queries},
           {"Aantal uitgevoerde transacties:", &texts.transactions},
           {"Aantal commits:", &texts.commits},
           {"Aantal rollbacks", &texts.rollbacks}});
    group(QStringLiteral("DBMS"), {{"DBMS naam:", &texts.dbmsName},
                                   {"DBMS versienummer:", &texts.dbmsVersion},
                                   {"Aantal open connecties:", &texts.openConnections}});
    group(QStringLiteral("Velto"),
          {{"Build info:", &texts.buildInfo}, {"Distributed Velto:", &texts.distributed}});
    // Takes up the spare height, so the groups stay together at the top.
    layout->addStretch();
    return page;
}

QString kzlClass_DiagnosticsSheet::fieldText(const QString& label) const {
    for (QLineEdit* field : fields_) {
        if (field->objectName() == label)
            return field->text();
    }
    return {};
}

void kzlClass_DiagnosticsSheet::FillSessionLog(QTreeWidget& tree, const std::string& log) {
    // Clearing first makes a second call replace the shown log instead of adding to it.
    tree.clear();
    kzlClass_TreeFile file;
    file.LoadFromString(log);
    platform::ui::TreeWidgetControl control(tree);
    file.FillTreeCtrl(control);
}
