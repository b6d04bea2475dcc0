#pragma once

#include "framework/framework_services.h"
#include "platform/archive.h"
#include "platform/recording_message_sink.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/document_repair.h"
#include "talvenor/document/rorudoz.h"
#include "tools/testsupport/archive_bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The user of the repair dialogs: notes every question and gives the
// prepared answer (null: cancelled).
class ScriptedRepair : public DocumentRepair {
public:
    kzlClass_Datadefinitie*
    KiesDatadefinitie(const std::string& naam,
                      const kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>&) override {
        vragen.push_back("datadefinitie " + naam);
        return datadefinitie;
    }
    kzlClass_Datainterpretatie*
    KiesDatainterpretatie(const std::string& naam,
                          const kzlClass_ObjectLijstBasis<kzlClass_Datainterpretatie>&) override {
        vragen.push_back("datainterpretatie " + naam);
        return datainterpretatie;
    }
    kzlClass_Rorudoz* KiesRorudoz(const std::string& naam,
                                  const kzlClass_ObjectLijstBasis<kzlClass_Rorudoz>&) override {
        vragen.push_back("rorudoz " + naam);
        return rorudoz;
    }

    std::vector<std::string> vragen;
    kzlClass_Datadefinitie* datadefinitie = nullptr;
    kzlClass_Datainterpretatie* datainterpretatie = nullptr;
    kzlClass_Rorudoz* rorudoz = nullptr;
};

// A registry of program database version "1.80" with a few definitions,
// interpretations and legends, a recording message sink answering OK and a
// scripted repair user that cancels unless told otherwise.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.messages = &messages;
        definities.SetFrameworkServices(&services);
        definities.SetDocumentRepair(&repair);
        definities.SetDatabaseVersie("1.80");
    }

    kzlClass_Datadefinitie* AddDefinitie(const std::string& naam, long versie) {
        auto definitie = std::make_unique<kzlClass_Datadefinitie>();
        definitie->SetNaam(naam);
        definitie->SetVersie(versie);
        kzlClass_Datadefinitie* added = definitie.get();
        definities.GetDatadefinities().Add(std::move(definitie));
        return added;
    }
    kzlClass_Datainterpretatie* AddInterpretatie(kzlClass_Datadefinitie& definitie,
                                                 const std::string& naam, long versie) {
        auto interpretatie = std::make_unique<kzlClass_Datainterpretatie>();
        interpretatie->SetNaam(naam);
        interpretatie->SetVersie(versie);
        kzlClass_Datainterpretatie* added =
            definitie.AddDataInterpretatie(std::move(interpretatie));
        definities.GetDataInterpretaties().Add(added);
        return added;
    }
    kzlClass_Rorudoz* AddRorudoz(const std::string& naam, long versie) {
        auto rorudoz = std::make_unique<kzlClass_Rorudoz>();
        rorudoz->SetNaam(naam);
        rorudoz->SetVersie(versie);
        kzlClass_Rorudoz* added = rorudoz.get();
        definities.GetRorudozLijst().Add(std::move(rorudoz));
        return added;
    }

    // Writes a record with the given first context.
    static archive_bytes::Bytes Write(kzlClass_Object& record, kzlClass_Object* context) {
        record.SetContexts(context, nullptr);
        return archive_bytes::Store(record);
    }
    // Reads a record with the given first context; the whole of the bytes
    // must be read, so that what follows in a document stays in step.
    static void Read(kzlClass_Object& record, const archive_bytes::Bytes& bytes,
                     kzlClass_Object* context) {
        record.SetContexts(context, nullptr);
        archive_bytes::Load(record, bytes);
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const platform::MessageBox& box : messages.boxes())
            texts.push_back(box.text);
        return texts;
    }
    void ExpectBoxes(int count) {
        for (int i = 0; i < count; ++i)
            messages.script(platform::AnswerOk);
    }

    platform::RecordingMessageSink messages;
    FrameworkServices services;
    ScriptedRepair repair;
    kzlClass_Definities definities;
};
