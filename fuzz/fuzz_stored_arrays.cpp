// Stored int arrays as the preferences store hands them back: any text, from a damaged or edited
// file. Decoding must refuse what is not Base64 without crashing, accept what Encode writes, and
// an array read back must be the one the text holds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/playerlevel/Base64.h"
#include "framework/playerlevel/StoredArrays.h"

namespace {

namespace Base64 = Modules::PlayerLevel::Base64;
namespace StoredArrays = Modules::PlayerLevel::StoredArrays;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);  // every corrupt entry is logged
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::span<const std::uint8_t> bytes(data, size);

  // What decodes encodes to a text that decodes to the same bytes. (Not always to the same
  // text: the bits left over in a last group need not be zero, and stored arrays written that
  // way elsewhere still read.)
  if (const auto decoded = Base64::Decode(text)) Require(Base64::Decode(Base64::Encode(*decoded)) == decoded);
  const auto back = Base64::Decode(Base64::Encode(bytes));
  Require(back && std::equal(back->begin(), back->end(), bytes.begin(), bytes.end()));

  // The same text as an entry of the store, read as an array and written back unchanged.
  auto store = Engine::Prefs::PrefsStore::InMemory();
  Engine::Prefs::PlayerPrefs::SetStore(store.get());
  Engine::Prefs::PlayerPrefs::SetString("fuzz", text);
  const std::vector<int> values = StoredArrays::GetIntArray("fuzz");
  StoredArrays::SetIntArray("again", values);
  Require(StoredArrays::GetIntArray("again") == values);
  Engine::Prefs::PlayerPrefs::SetStore(nullptr);
  return 0;
}
