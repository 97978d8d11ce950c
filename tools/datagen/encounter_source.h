#pragma once
// Reads the sample encounters of data/encounters: templates (with leader
// sub-blocks and one-line weapon rows and items), traps, 2-20 table recipes
// and saved-encounter recipes, each a block of "field: value" lines. See
// data/encounters/README.md for the fields.

#include "encounters/engine/enc_template.h"
#include "encounters/engine/trap.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace datagen {

std::vector<std::unique_ptr<CEnc>> ReadTemplateFile(const std::filesystem::path& path);
std::vector<std::unique_ptr<CTrap>> ReadTrapFile(const std::filesystem::path& path);

struct TableRecipe {
    std::string name;
    int activity = 0;
    int minHitDice = 0;
    int maxHitDice = 0;
    std::array<int, 150> terrain{};
    unsigned seed = 0;
};
std::vector<TableRecipe> ReadTableFile(const std::filesystem::path& path);

struct SavedRecipe {
    std::string title;
    std::string templateName;
    unsigned seed = 0;
    std::string bundle;
    std::vector<std::string> traps;
};
std::vector<SavedRecipe> ReadSavedFile(const std::filesystem::path& path);

} // namespace datagen
