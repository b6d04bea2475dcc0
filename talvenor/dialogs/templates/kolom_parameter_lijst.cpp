/*
 * Fills a parameter list box from stored lines and finds the line that belongs to the selected
 * entry. The code kept with each entry links the two, so the shown text need not be unique.
 */
#include "talvenor/dialogs/templates/kolom_parameter_lijst.h"

#include <QLineEdit>
#include <QListWidget>

#include "platform/ui/qt_text.h"

void VulParameterLijst(QListWidget& lijst, const ComponentParameterRegels* regels,
                       const std::function<std::string(const KolomParameter&)>& naam,
                       QLineEdit& waarde, QLineEdit& omschrijving) {
    lijst.clear();
    if (regels)
        for (const std::string& regel : *regels) {
            const KolomParameter parameter = KolomParameter::Lees(regel);
            auto* item = new QListWidgetItem(platform::ui::toQString(naam(parameter)), &lijst);
            item->setData(Qt::UserRole, static_cast<qlonglong>(parameter.code));
        }
    waarde.clear();
    omschrijving.clear();
    // Comes last because selecting a row can run a connected handler that fills both fields;
    // clearing them afterwards would wipe its texts. An empty list gets -1, no selection.
    lijst.setCurrentRow(lijst.count() > 0 ? 0 : -1);
}

GekozenParameter KiesParameter(const QListWidget& lijst, const ComponentParameterRegels* regels,
                               platform::MessageSink& meldingen) {
    const QListWidgetItem* gekozen = lijst.currentItem();
    // No selection is a normal state, such as an empty list, and gives code 0 without a message.
    if (!gekozen)
        return {};
    GekozenParameter keuze;
    keuze.code = static_cast<long>(gekozen->data(Qt::UserRole).toLongLong());
    if (regels)
        keuze.parameter = ZoekKolomParameter(*regels, keuze.code);
    if (!keuze.parameter)
        meldingen.show("Parameter niet gevonden in component!", "Talvenor", platform::Buttons::Ok,
                       platform::Icon::None);
    return keuze;
}
