#pragma once

#include "talvenor/document/document_repair.h"

// The registry's repair questions answered by the document repair dialogs:
// each question is one modal dialog without a parent. A process without a
// user interface (a silent run) answers every question with null.
class DialogDocumentRepair : public DocumentRepair {
public:
    kzlClass_Datadefinitie*
    KiesDatadefinitie(const std::string& aangetroffenNaam,
                      const kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>& keuzes) override;
    kzlClass_Datainterpretatie* KiesDatainterpretatie(
        const std::string& aangetroffenNaam,
        const kzlClass_ObjectLijstBasis<kzlClass_Datainterpretatie>& keuzes) override;
    kzlClass_Rorudoz*
    KiesRorudoz(const std::string& aangetroffenNaam,
                const kzlClass_ObjectLijstBasis<kzlClass_Rorudoz>& keuzes) override;
};
