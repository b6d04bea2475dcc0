#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/tests/profiel_test_support.h"
#include "talvenor/document/tests/recording_main_window.h"

// A profile template on A4 landscape at 1:1000 by 1:200 without forced levels,
// header or footer; what the profile posts to the main window is kept.
class ProfielWereld : public ProfielTest {
protected:
    void SetUp() override {
        ProfielTest::SetUp();
        const std::pair<int, std::int32_t> instellingen[] = {
            {INI_X_SIZE, 29700},      {INI_Y_SIZE, 21000},       {INI_USER_X_SIZE, 29700},
            {INI_USER_Y_SIZE, 21000}, {INI_X_AS_DISTURBANCE, 0}, {INI_FORCE_NAP, 0},
            {INI_FORCE_MAAIVELD, 0},  {INI_Y_AS_SCALE, 200},     {INI_X_AS_SCALE, 1000},
        };
        for (auto [code, waarde] : instellingen) {
            standaard().SetParameter(code, waarde);
        }
        standaard().SetTekstParameter(PROFIEL_HEADER, "");
        standaard().SetTekstParameter(PROFIEL_FOOTER, "");
    }

    // A profile location at (x, y) metres with one location of that end depth.
    kzlClass_ProfielLocatie& PuntMetLocatie(kzlClass_Profiel& profiel, std::int32_t xMeter,
                                            std::int32_t yMeter, std::int32_t maaiveld,
                                            std::int32_t onderdiepte) {
        kzlClass_ProfielLocatie& punt =
            *Punt(profiel, xMeter * 1000, yMeter * 1000, maaiveld, onderdiepte);
        kzlClass_Locatie* locatie = Locatie(onderdiepte);
        locatie->SetId("B" + std::to_string(locaties.size()));
        punt.AddLocatie(locatie);
        return punt;
    }

    static std::int32_t Boven(const platform::Rect& rect) {
        return std::max(rect.top, rect.bottom);
    }
    static std::int32_t Onder(const platform::Rect& rect) {
        return std::min(rect.top, rect.bottom);
    }

    RecordingMainWindow hoofdvenster{diensten};
    std::vector<RecordingMainWindow::Message>& berichten = hoofdvenster.posted;
};
