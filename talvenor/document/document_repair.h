#pragma once

#include <string>

#include "framework/object_list.h"

class kzlClass_Datadefinitie;
class kzlClass_Datainterpretatie;
class kzlClass_Rorudoz;

// Who the registry asks for a replacement when a document names a definition
// it does not know. The program hands its dialogs to the registry
// (kzlClass_Definities::SetDocumentRepair); without them every question
// counts as cancelled. Each question returns the chosen element of
// the choices, or null when the user cancelled.
class DocumentRepair {
public:
    virtual ~DocumentRepair();
    virtual kzlClass_Datadefinitie*
    KiesDatadefinitie(const std::string& aangetroffenNaam,
                      const kzlClass_ObjectLijst<kzlClass_Datadefinitie>& keuzes) = 0;
    virtual kzlClass_Datainterpretatie*
    KiesDatainterpretatie(const std::string& aangetroffenNaam,
                          const kzlClass_ObjectLijst<kzlClass_Datainterpretatie>& keuzes) = 0;
    virtual kzlClass_Rorudoz* KiesRorudoz(const std::string& aangetroffenNaam,
                                          const kzlClass_ObjectLijst<kzlClass_Rorudoz>& keuzes) = 0;
};
