/*
 * Supplies a ReadingSteps that needs no files or database, so that tests can steer a ReadingFrame
 * through success, failure and overwriting. The frame asks for the definitions, opens the set and
 * then has the objects read by index; each object calls back into the frame for its location or to
 * report a failure. Tests set the public fields before the reading starts, and failed objects add
 * to the report while it runs.
 */
#pragma once

#include "plugins/templates/common/reading_frame.h"
#include "talvenor/document/locatie.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace templatetest {

// A reading of named objects: each becomes a location with that id, unless
// its name starts with "!" (it cannot be read). The first definition asked is
// the location's.
class FakeSteps : public ReadingSteps {
public:
    explicit FakeSteps(std::vector<std::string> objects,
                       std::vector<std::string> definitions = {"BORING"})
        : objects_(std::move(objects)), definitions_(std::move(definitions)) {}

    std::string VensterNaam() const override { return "dlg_Test"; }
    std::vector<DefinitieVraag> Definities() const override {
        std::vector<DefinitieVraag> vragen;
        for (const std::string& name : definitions_)
            vragen.push_back({name, name, "Test"});
        return vragen;
    }
    // An empty optional means the set opened; a text is the error that ends the reading.
    std::optional<std::string> Open(ReadingFrame&) override { return openError; }
    int AantalObjecten() const override { return static_cast<int>(objects_.size()); }
    void LeesObject(int index, ReadingFrame& frame) override {
        const std::string& object = objects_[static_cast<std::size_t>(index)];
        // The hook runs at the start of the object, before its location is asked for.
        if (afterEachObject)
            afterEachObject(index);
        if (object.starts_with("!")) {
            // Returning before LocatieVoor means that a failed object raises no overwrite question
            // and leaves the map untouched.
            frame.Mislukt();
            report += object + "\r\n";
            return;
        }
        // Null means that an existing location has to be kept, so nothing may be filled in.
        if (kzlClass_Locatie* location = frame.LocatieVoor(object)) {
            location->SetId(object);
            // The index in the header shows which read filled the location when an id occurs
            // twice.
            location->SetKopgegevens("read " + std::to_string(index));
            location->SetDataDefinitie(frame.Definitie(0));
        }
    }
    std::string Verslag() const override { return report; }

    std::optional<std::string> openError;
    std::string report;
    std::function<void(int)> afterEachObject;

private:
    std::vector<std::string> objects_;
    std::vector<std::string> definitions_;
};

} // namespace templatetest
