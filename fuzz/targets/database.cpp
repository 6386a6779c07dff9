#include "data/master/database_builder.h"
#include "data/master/memory_database.h"
#include "data/master/playable_database.h"
#include "fuzz/targets.h"

namespace Quorbel::Fuzz {

void Database(std::span<const uint8_t> data) {
  std::string error;
  const auto db = Data::BuildPlayableDatabase(data, error);
  if (!db) {
    if (error.empty()) throw Broken("a database was refused without a reason");
    return;
  }
  // A database the game runs on is written back by the tools: the file they
  // write must read to the same rows, which then write the same bytes again.
  const std::vector<uint8_t> written = db->ToDatabaseBuilder().Build();
  const auto again = Data::BuildPlayableDatabase(written, error);
  if (!again) throw Broken("a playable database, written back, no longer reads: " + error);
  if (again->ToDatabaseBuilder().Build() != written) throw Broken("a playable database does not write back the same");
}

}  // namespace Quorbel::Fuzz
