// The preference store: any file opens, as its values or, set aside, as no values; the values read back.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    fuzz::FuzzFiles::Clear();
    game::PersistancePlayerPrefsManager prefs(fuzz::FuzzFiles::Write("playerPrefs", data, size));
    if (prefs.HasKey("musicon")) {
        prefs.GetValue<bool>("musicon");
    }
    prefs.SetValue("soundfxon", true);
    prefs.Save();
    return 0;
}
