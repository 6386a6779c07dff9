// quorbel-db: the master database's tool.
//   quorbel-db build HEROES.csv GROUPS.csv -o db.dat   writes the database file
//   quorbel-db dump FILE                                prints a file's rows and its MD5
// A table the game could not run on is refused with the file and the row at fault.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "data/master/database_builder.h"
#include "data/master/master_csv.h"
#include "data/master/playable_database.h"
#include "data/online/cache_file.h"

namespace {

using namespace Quorbel::Data;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TableError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Build(const std::string& heroesPath, const std::string& groupsPath, const std::string& outPath) {
  const auto heroes = ReadCharacterCsv(ReadText(heroesPath), heroesPath);
  const auto groups = ReadGroupCsv(ReadText(groupsPath), groupsPath);
  const std::vector<uint8_t> file = DatabaseBuilder().Append(heroes).Append(groups).Build();
  // Checked as the game reads it, so that what passes here is what the game gets.
  if (auto fault = FindPlayabilityFault(MemoryDatabase(file))) {
    std::cerr << heroesPath << ", " << groupsPath << ": " << *fault << "\n";
    return 1;
  }
  if (auto error = Tervalo::GameFramework::WriteCacheFile(outPath, file)) {
    std::cerr << *error << "\n";
    return 1;
  }
  return 0;
}

int Dump(const std::string& path) {
  const std::string text = ReadText(path);
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  const MemoryDatabase db(bytes);
  std::cout << path << ": " << bytes.size() << " bytes, MD5 " << Tervalo::GameFramework::Md5Hex(bytes) << "\n\n";
  const auto heroes = db.CharacterDataTable().All();
  const auto groups = db.GroupDataTable().All();
  std::cout << WriteCharacterCsv({heroes.begin(), heroes.end()}) << "\n"
            << WriteGroupCsv({groups.begin(), groups.end()});
  if (auto fault = FindPlayabilityFault(db)) std::cout << "\nThe game could not run on it: " << *fault << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes and reads the master database file"};
  app.require_subcommand(1);
  std::string heroes, groups, out, file;
  auto* build = app.add_subcommand("build", "write the database file from the hero and group tables");
  build->add_option("heroes", heroes, "the hero table (CSV)")->required();
  build->add_option("groups", groups, "the group table (CSV)")->required();
  build->add_option("-o,--out", out, "the database file to write")->required();
  auto* dump = app.add_subcommand("dump", "print a database file's rows and its MD5");
  dump->add_option("file", file, "the database file")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    return build->parsed() ? Build(heroes, groups, out) : Dump(file);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
