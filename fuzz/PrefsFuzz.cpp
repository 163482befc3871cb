// The stored-settings file ("prefs.json"), as the engine reads it at start: any content loads
// what still reads, and what was kept saves to a file that reads back whole (nothing set aside
// as damaged) and saves to the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"

using engine::AtomicFile;
using engine::Prefs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshFolder();
  fuzz::Put("prefs.json", data, size);
  Prefs::Forget();
  Prefs::HasKey("ISFIRSTGAME");   // loads the file
  Prefs::SetInt("fuzz-mark", 1);  // forces a save, setting a damaged file aside
  if (!Prefs::Save()) std::abort();
  auto first = AtomicFile::ReadText(Prefs::FilePath());
  if (!first) std::abort();

  const std::size_t files = fuzz::FileCount();
  Prefs::Forget();
  Prefs::SetInt("fuzz-mark", 2);
  if (!Prefs::Save()) std::abort();
  if (fuzz::FileCount() != files) std::abort();  // the saved file was read as damaged
  Prefs::Forget();
  Prefs::SetInt("fuzz-mark", 1);
  if (!Prefs::Save()) std::abort();
  if (AtomicFile::ReadText(Prefs::FilePath()) != first) std::abort();
  Prefs::Forget();
  fuzz::ForgetLog();
  return 0;
}
