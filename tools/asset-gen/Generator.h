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

// Turns the tables into files: checks every row first, so a bad table writes nothing.
class Generator {
  public:
    Generator(const Lettering& lettering, std::filesystem::path outDir)
        : lettering_(lettering), outDir_(std::move(outDir)) {}

    // Every picture the rows name, one per language folder for per-language rows.
    static std::vector<Output> expand(const std::vector<AssetRow>& rows);
    // One line per problem, naming the row; empty when the tables are sound.
    // `others` are the files the other writers make, so that no two rows of any table write one file.
    std::vector<std::string> check(const std::vector<AssetRow>& rows, const std::vector<SheetRow>& sheets,
                                   const std::vector<std::string>& others) const;
    // Writes every picture and sheet, then the list of the files written, with `others` (already
    // written by the other writers), as "asset-gen.list", and removes what an earlier run listed that
    // is no longer made. Stops at the first failure and says what it was; empty on success.
    std::string write(const std::vector<AssetRow>& rows, const std::vector<SheetRow>& sheets,
                      const std::vector<std::string>& others) const;

    static constexpr const char* kListFile = "asset-gen.list";

  private:
    std::string checkRow(const AssetRow& row) const;
    static std::string checkSheet(const SheetRow& sheet);
    std::string writePicture(const Output& out) const;
    std::string writeSheet(const SheetRow& sheet) const;
    std::string writeList(const std::vector<std::string>& written) const;

    const Lettering& lettering_;
    std::filesystem::path outDir_;
};

}  // namespace assetgen
