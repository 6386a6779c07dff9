// Each fuzz target, without libFuzzer: its whole seed corpus (which keeps every
// input that once broke a reader), then inputs made from the corpus by a seeded
// mutator (bit flips, cuts, splices, dictionary words), the same ones every run.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fuzz/targets.h"

namespace {

namespace fs = std::filesystem;
using Quorbel::Fuzz::Target;
using Bytes = std::vector<uint8_t>;

constexpr int kMutants = 3000;      // per target
constexpr size_t kMaxInput = 4096;  // bytes; mutants that grow past this are cut
constexpr size_t kShownBytes = 160;

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::pair<std::string, Bytes>> Corpus(const std::string& target) {
  std::vector<std::pair<std::string, Bytes>> out;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORBEL_FUZZ_DIR) / "corpus" / target))
    if (entry.is_regular_file()) out.emplace_back(entry.path().filename().string(), ReadFile(entry.path()));
  std::sort(out.begin(), out.end());
  return out;
}

// The words of a libFuzzer dictionary: lines of name="text", with \xNN, \\ and \" escapes.
std::vector<Bytes> Dictionary(const std::string& target) {
  std::vector<Bytes> words;
  std::ifstream in(fs::path(QUORBEL_FUZZ_DIR) / (target + ".dict"));
  for (std::string line; std::getline(in, line);) {
    const size_t open = line.find('"'), close = line.rfind('"');
    if (line.starts_with('#') || open == std::string::npos || close <= open) continue;
    Bytes word;
    for (size_t i = open + 1; i < close; ++i) {
      if (line[i] == '\\' && i + 1 < close && line[i + 1] == 'x' && i + 3 < close) {
        word.push_back(static_cast<uint8_t>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
        i += 3;
      } else if (line[i] == '\\' && i + 1 < close) {
        word.push_back(static_cast<uint8_t>(line[++i]));
      } else {
        word.push_back(static_cast<uint8_t>(line[i]));
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

/// Makes inputs from a corpus, the same sequence for the same seed on every machine
/// (draws are taken raw from the generator, never through a library distribution).
class Mutator {
 public:
  Mutator(std::vector<Bytes> corpus, std::vector<Bytes> words, uint32_t seed)
      : corpus(std::move(corpus)), words(std::move(words)), draw(seed) {}

  Bytes Next() {
    Bytes input = Pick(corpus);
    const int steps = 1 + static_cast<int>(Below(4));
    for (int i = 0; i < steps; ++i) Mutate(input);
    if (input.size() > kMaxInput) input.resize(kMaxInput);
    return input;
  }

 private:
  size_t Below(size_t n) { return n == 0 ? 0 : draw() % n; }
  const Bytes& Pick(const std::vector<Bytes>& from) { return from[Below(from.size())]; }

  void Mutate(Bytes& b) {
    switch (Below(8)) {
      case 0:  // flip a bit
        if (!b.empty()) b[Below(b.size())] ^= static_cast<uint8_t>(1u << Below(8));
        break;
      case 1: {  // a byte with a meaning at the edges
        static constexpr uint8_t kEdges[] = {0x00, 0x01, 0x7f, 0x80, 0xff, '|', '_', ',', '\n', '"', '-', '9'};
        if (!b.empty()) b[Below(b.size())] = kEdges[Below(std::size(kEdges))];
        break;
      }
      case 2:  // cut the end off
        b.resize(Below(b.size() + 1));
        break;
      case 3: {  // take a piece out
        const size_t at = Below(b.size() + 1), n = Below(b.size() - at + 1);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
        break;
      }
      case 4: {  // repeat a piece
        const size_t at = Below(b.size() + 1), n = Below(b.size() - at + 1);
        const Bytes piece(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(Below(b.size() + 1)), piece.begin(), piece.end());
        break;
      }
      case 5: {  // splice: the front of this input, the back of another
        const Bytes& other = Pick(corpus);
        b.resize(Below(b.size() + 1));
        b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(Below(other.size() + 1)), other.end());
        break;
      }
      case 6:  // a dictionary word
        if (!words.empty()) {
          const Bytes& word = Pick(words);
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(Below(b.size() + 1)), word.begin(), word.end());
        }
        break;
      default:  // a random byte
        if (!b.empty()) b[Below(b.size())] = static_cast<uint8_t>(draw());
        break;
    }
  }

  std::vector<Bytes> corpus;
  std::vector<Bytes> words;
  std::mt19937 draw;
};

std::string Shown(const Bytes& input) {
  std::string out;
  for (size_t i = 0; i < std::min(input.size(), kShownBytes); ++i) {
    const uint8_t c = input[i];
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
    }
  }
  return input.size() > kShownBytes ? out + "..." : out;
}

// Runs one input; a fault the target throws is a failure naming the input.
void RunOne(const Target& target, const Bytes& input, const std::string& what) {
  try {
    target.entry(input);
  } catch (const std::exception& e) {
    ADD_FAILURE() << target.name << " on " << what << ": " << e.what() << "\n  input: " << Shown(input);
  } catch (...) {
    ADD_FAILURE() << target.name << " on " << what << ": an exception that is not std::exception"
                  << "\n  input: " << Shown(input);
  }
}

}  // namespace

namespace Quorbel::Fuzz {
// Names the target in the test's description.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace Quorbel::Fuzz

namespace {

class SeededInputs : public testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  }
  void TearDown() override { engine::SetLogSink(previous); }

 private:
  engine::LogSink previous;
};

}  // namespace

TEST_P(SeededInputs, EveryCorpusEntryAndItsMutantsRead) {
  const Target target = GetParam();
  const auto corpus = Corpus(target.name);
  ASSERT_FALSE(corpus.empty()) << "no seed corpus for " << target.name;
  std::vector<Bytes> seeds;
  for (const auto& [name, bytes] : corpus) {
    RunOne(target, bytes, "corpus entry " + name);
    // An entry longer than a mutant may be is replayed whole, not mutated: cut
    // to size, its mutants would all be the same run of its first bytes.
    if (bytes.size() <= kMaxInput) seeds.push_back(bytes);
  }
  ASSERT_FALSE(seeds.empty()) << "no corpus entry of " << target.name << " is short enough to mutate";
  Mutator mutator(std::move(seeds), Dictionary(target.name), /*seed=*/20240611);
  for (int i = 0; i < kMutants && !HasFailure(); ++i) RunOne(target, mutator.Next(), "mutant " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, SeededInputs,
                         testing::ValuesIn(Quorbel::Fuzz::AllTargets().begin(), Quorbel::Fuzz::AllTargets().end()),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });
