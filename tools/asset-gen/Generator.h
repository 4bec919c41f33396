#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Lettering.h"

namespace assetgen {

// One picture to write: the row it comes from and the words of its language.
struct Output {
    const AssetRow* row;
    std::string path;  // relative to the output folder
    std::string words;
};

// Turns the table into files: checks every row first, so a bad table writes nothing.
class Generator {
  public:
    Generator(const Lettering& lettering, std::filesystem::path outDir)
        : lettering_(lettering), outDir_(std::move(outDir)) {}

    // Every picture the rows name, one per language folder for per-language rows.
    static std::vector<Output> expand(const std::vector<AssetRow>& rows);
    // One line per problem, naming the row; empty when the table is sound.
    std::vector<std::string> check(const std::vector<AssetRow>& rows) const;
    // Writes every picture and then the list of them ("asset-gen.list"); stops at the first failure
    // and says what it was, empty on success.
    std::string write(const std::vector<AssetRow>& rows) const;

    static constexpr const char* kListFile = "asset-gen.list";

  private:
    std::string checkRow(const AssetRow& row) const;

    const Lettering& lettering_;
    std::filesystem::path outDir_;
};

}  // namespace assetgen
