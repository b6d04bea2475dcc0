// A CSV file of header data imported into a Delvo3 data file as the import
// command does: read, its header row checked against the sample description
// method and, when it fits, every row written into the object its key names
// (an object made for every other key, so both found and missing keys occur).
#include "delvo3/app/csv_table.h"
#include "delvo3/app/header_data_import.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/data_file.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/sample_method.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A data file that stays in memory.
class CsvFuzzDataFile : public delvo3::cBestand {
public:
    using cBestand::cBestand;
    ~CsvFuzzDataFile() override { FinishDeferredSave(); }
    bool SaveWorkFile() override { return true; }
    int Load() override { return 0; }
    int Save() override { return 1; }
    void ChangeEvent(std::uint32_t, const std::string&, const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    delvo3::cCSVTabel tabel(fuzz::WriteInputFile("input.csv", data, size));
    std::string fout;
    if (!tabel.Read(&fout))
        return 0;
    delvo3::cBeschrijvingsMethode& methode = fuzz::SampleMethod();
    if (!delvo3::ControleerKopRij(tabel, methode).empty())
        return 0;
    CsvFuzzDataFile bestand("input.xml", &methode);
    const std::vector<std::string> sleutels = delvo3::ImportSleutels(tabel, methode);
    for (std::size_t i = 0; i < sleutels.size() && i < 64; i += 2)
        if (!delvo3::ZoekImportObject(bestand, sleutels[i]))
            bestand.AddBoring(new delvo3::cBoring("'" + sleutels[i] + "'", &methode));
    delvo3::VerslagTekst(delvo3::ImporteerKopGegevens(tabel, bestand, methode));
    return 0;
}
