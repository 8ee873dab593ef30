// Fuzzes the settings file reader, and writing what it read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Settings.h"
#include "tools/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzfile::write(data, size))
        return 0;
    Settings s(fuzzfile::path());
    for (const char* key : {"sound", "volume", "panel", "diff", "mode", "spg", "name", "tro", "ccla"}) {
        s.getBool(key, true);
        s.getInt(key, -1);
        s.find(key);
    }
    // Storing a value with line breaks must keep the file one entry per line.
    s.setString("name", std::string(reinterpret_cast<const char*>(data), size > 40 ? 40 : size));
    if (s.save()) {
        Settings back(fuzzfile::path());
        const std::string* name = back.find("name");
        const std::string* mine = s.find("name");
        if (name == nullptr || mine == nullptr || *name != *mine)
            std::abort();
    }
    return 0;
}
