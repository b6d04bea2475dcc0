#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/contracts/talvenor_template_interface.h"
#include "framework/object_list.h"

class kzlClass_Datadefinitie;
class kzlClass_DocIni;
class kzlClass_LocatieKaart;

// One run of an import template for the document: init (with the login
// question when interactive), the choice of what to read, reading into a
// location map and, for a new profile, the template's default settings.
// Each step runs only while every status so far was ok; a status of 1 is a
// cancel by the user, any value other than 0 and 1 an error.
class TemplateImport {
public:
    struct Stappen {
        // Silent start: the template's part of the start text, set in the
        // record after init instead of asking for a login.
        std::optional<std::string> invoertekst;
        // What setObj addMode tells the template (0 interactive new profile,
        // 1 silent or adding).
        std::int32_t invoerModus = 0;
        // Called just before reading: empties or replaces the map as the
        // path needs and returns the map to read into.
        std::function<kzlClass_LocatieKaart&()> kaartVoorbereiden;
        // Called right after reading (the template has written the profile name).
        std::function<void()> naInlezen;
        // The registry's data definitions, which the template keeps.
        kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>* datadefinities = nullptr;
        // Given to the template after the import whatever its outcome, so it
        // can write its default parameters; null: not given.
        kzlClass_DocIni* instellingen = nullptr;
    };

    struct Uitkomst {
        bool ok = false;
        bool geannuleerd = false;
        // Whether the template was asked to read (the map was prepared).
        bool ingelezen = false;
    };

    static Uitkomst Voer(ITalvenorTemplateInterface& component, TemplateInitObj& record,
                         const Stappen& stappen);

    // Closing the document: the template frees the context it made in init.
    static void GeefContextVrij(ITalvenorTemplateInterface& component, TemplateInitObj& record);

    static bool IsFout(std::int32_t status);
};
