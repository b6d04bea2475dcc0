/*
 * Decides whether a horizontal column can use a legend engine, and tells the user why not. The
 * checks run from engine to orientation to column data and stop at the first failure, so one call
 * shows at most one message.
 */
#include "plugins/columns/common/horizontale_engine.h"

#include "framework/framework_messages.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz_engine.h"

namespace {

constexpr long horizontaleOrientatie = 1;

} // namespace

EngineKeuze KeurHorizontaleEngine(const FrameworkServices* diensten,
                                  const kzlClass_RorudozEngine* engine,
                                  const std::string& foutTekst, const std::string& component) {
    if (!engine) {
        ShowFrameworkMessage(diensten, foutTekst + " RorudozEngine == NULL ");
        return EngineKeuze::geen;
    }
    const kzlClass_InterpretatieKoppeling* koppeling = engine->GetInterpretatieKoppeling();
    // A missing link or interpretation gives null, which skips the orientation check instead of
    // failing it; such an engine can still be goed.
    const kzlClass_Datainterpretatie* interpretatie =
        koppeling ? koppeling->GetDatainterpretatie() : nullptr;
    // Tested before the column data: an engine with orientation 2 and no data answers verkeerd,
    // not zonderData.
    if (interpretatie && interpretatie->GetOrientatie() != horizontaleOrientatie) {
        ShowFrameworkMessage(diensten,
                             "De opgegeven orientatie van de data-interpretatie en dit "
                             "kolomweergave component (" +
                                 component +
                                 ") komen niet overeen.\n(de lagenkolom heeft een horizontale "
                                 "orientatie, gekozen data-interpretatie is " +
                                 std::to_string(interpretatie->GetOrientatie()) + ")");
        return EngineKeuze::verkeerd;
    }
    if (!engine->GetKolomData()) {
        ShowFrameworkMessage(diensten, foutTekst + " RorudozEngine->getKolomData() == NULL ");
        return EngineKeuze::zonderData;
    }
    return EngineKeuze::goed;
}
