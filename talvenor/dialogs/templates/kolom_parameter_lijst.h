#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/message_sink.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"

class QLineEdit;
class QListWidget;

// The parameter list box of the column-component settings dialogs: one
// entry a stored line, its code as item data.

// Refills the list with the lines (none for null), each entry's text given by
// `naam`; clears the value and description fields and selects the first entry.
void VulParameterLijst(QListWidget& lijst, const ComponentParameterRegels* regels,
                       const std::function<std::string(const KolomParameter&)>& naam,
                       QLineEdit& waarde, QLineEdit& omschrijving);

struct GekozenParameter {
    // 0 when no entry is selected.
    long code = 0;
    std::optional<KolomParameter> parameter;
};

// The selected entry's code and the first of the lines with that code; says
// "Parameter niet gevonden in component!" when an entry is selected but no
// line has its code.
GekozenParameter KiesParameter(const QListWidget& lijst, const ComponentParameterRegels* regels,
                               platform::MessageSink& meldingen);
