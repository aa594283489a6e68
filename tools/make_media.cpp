// Writes the media the program ships in its four archives: plain pictures of our own (solid
// colours, baseline JPEG) and one short sound of our own (a noise swell, 8-bit WAV). No art
// from anywhere else goes into them.
//
//   gridvane_make_media <output folder>
//
// makes <output>/Stadiums, <output>/Sounds, <output>/PlayDiagrams and <output>/TeamLogos, each
// with a "files.txt" listing its files one a line, for the packer. The output is the same on
// every run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "league/TeamPresentation.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// ---- A baseline JPEG of one colour --------------------------------------------------------

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) {
      acc_ = static_cast<uint8_t>((acc_ << 1) | ((code >> i) & 1));
      if (++n_ == 8) Flush();
    }
  }
  void Finish() {
    while (n_ != 0) Put(1, 1);  // pad with one-bits
  }

 private:
  void Flush() {
    out_.push_back(acc_);
    if (acc_ == 0xFF) out_.push_back(0x00);  // byte stuffing
    acc_ = 0;
    n_ = 0;
  }
  std::vector<uint8_t>& out_;
  uint8_t acc_ = 0;
  int n_ = 0;
};

// The usual luminance DC table (categories 0 to 11) and an AC table holding only the
// end-of-block symbol: every block of a one-colour picture is its DC value alone.
constexpr uint8_t DcBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t DcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t AcBits[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t AcValues[1] = {0x00};

struct Code {
  uint32_t bits = 0;
  int length = 0;
};

std::vector<Code> CanonicalCodes(const uint8_t* bits, const uint8_t* values, int count) {
  std::vector<Code> codes(256);
  uint32_t code = 0;
  int k = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < bits[length - 1]; ++i) codes[values[k++]] = {code++, length};
    code <<= 1;
  }
  (void)count;
  return codes;
}

void Segment(std::vector<uint8_t>& out, uint8_t marker, const std::vector<uint8_t>& body) {
  out.push_back(0xFF);
  out.push_back(marker);
  const size_t length = body.size() + 2;
  out.push_back(static_cast<uint8_t>(length >> 8));
  out.push_back(static_cast<uint8_t>(length & 0xFF));
  out.insert(out.end(), body.begin(), body.end());
}

std::vector<uint8_t> SolidJpeg(int width, int height, Rgb c) {
  const double y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  const double cb = 128 - 0.168736 * c.r - 0.331264 * c.g + 0.5 * c.b;
  const double cr = 128 + 0.5 * c.r - 0.418688 * c.g - 0.081312 * c.b;
  // With a quantisation table of ones the DC value of a flat block is 8 x (sample - 128).
  const int dc[3] = {static_cast<int>(8 * (y - 128)), static_cast<int>(8 * (cb - 128)),
                     static_cast<int>(8 * (cr - 128))};

  std::vector<uint8_t> out = {0xFF, 0xD8};
  Segment(out, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  std::vector<uint8_t> dqt = {0x00};
  dqt.insert(dqt.end(), 64, 1);
  Segment(out, 0xDB, dqt);
  Segment(out, 0xC0,
          {8, static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height & 0xFF), static_cast<uint8_t>(width >> 8),
           static_cast<uint8_t>(width & 0xFF), 3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
  std::vector<uint8_t> dht = {0x00};
  dht.insert(dht.end(), DcBits, DcBits + 16);
  dht.insert(dht.end(), DcValues, DcValues + 12);
  dht.push_back(0x10);
  dht.insert(dht.end(), AcBits, AcBits + 16);
  dht.insert(dht.end(), AcValues, AcValues + 1);
  Segment(out, 0xC4, dht);
  Segment(out, 0xDA, {3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0});

  const std::vector<Code> dcCodes = CanonicalCodes(DcBits, DcValues, 12);
  const std::vector<Code> acCodes = CanonicalCodes(AcBits, AcValues, 1);
  BitWriter bits(out);
  int previous[3] = {0, 0, 0};
  const int blocks = ((width + 7) / 8) * ((height + 7) / 8);
  for (int b = 0; b < blocks; ++b) {
    for (int k = 0; k < 3; ++k) {
      const int diff = dc[k] - previous[k];
      previous[k] = dc[k];
      int magnitude = diff < 0 ? -diff : diff;
      int category = 0;
      while (magnitude > 0) ++category, magnitude >>= 1;
      bits.Put(dcCodes[category].bits, dcCodes[category].length);
      if (category > 0) {
        const int value = diff < 0 ? diff + (1 << category) - 1 : diff;
        bits.Put(static_cast<uint32_t>(value), category);
      }
      bits.Put(acCodes[0].bits, acCodes[0].length);
    }
  }
  bits.Finish();
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

// ---- A short sound ------------------------------------------------------------------------

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// Half a second of noise that swells and fades, like a distant crowd.
std::vector<uint8_t> CrowdWav() {
  constexpr uint32_t rate = 11025;
  constexpr uint32_t samples = rate / 2;
  std::vector<uint8_t> data;
  uint32_t x = 12345;
  double smooth = 0;
  for (uint32_t i = 0; i < samples; ++i) {
    x = x * 1103515245u + 12345u;
    const double noise = static_cast<double>((x >> 16) & 0x7FFF) / 16384.0 - 1.0;
    smooth = 0.7 * smooth + 0.3 * noise;
    const double t = static_cast<double>(i) / samples;
    const double envelope = t < 0.3 ? t / 0.3 : (1 - t) / 0.7;
    data.push_back(static_cast<uint8_t>(128 + 90 * envelope * smooth));
  }
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  Put32(wav, 36 + static_cast<uint32_t>(data.size()));
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, rate);
  Put32(wav, rate);
  Put16(wav, 1);
  Put16(wav, 8);
  for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
  Put32(wav, static_cast<uint32_t>(data.size()));
  wav.insert(wav.end(), data.begin(), data.end());
  return wav;
}

// ---- The sets -----------------------------------------------------------------------------

class MediaSet {
 public:
  explicit MediaSet(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }
  ~MediaSet() {
    std::ofstream list(folder_ / "files.txt", std::ios::binary | std::ios::trunc);
    for (const std::string& n : names_) list << n << "\n";
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream f(folder_ / name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    names_.push_back(name);
  }

 private:
  fs::path folder_;
  std::vector<std::string> names_;
};

// A colour of a picture by its name: the weather and surface words pick the family, the
// name's letters vary its shade, so pictures of one set can be told apart.
Rgb FieldColour(const std::string& name) {
  unsigned h = 0;
  for (unsigned char ch : name) h = h * 31 + ch;
  const int shade = static_cast<int>(h % 40);
  if (name.find("snow") != std::string::npos || name.find("Snow") != std::string::npos)
    return {215 + shade / 2, 225 + shade / 3, 230};
  if (name.find("rain") != std::string::npos || name.find("Rain") != std::string::npos)
    return {30 + shade / 2, 85 + shade, 45};
  if (name.find("Dome") != std::string::npos) return {70 + shade, 120 + shade, 80};
  if (name.find("Turf") != std::string::npos) return {20, 140 + shade, 40};
  return {40 + shade / 2, 120 + shade, 40};
}

Rgb LogoColour(const std::string& name) {
  unsigned h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  return {static_cast<int>(h & 0xFF), static_cast<int>((h >> 8) & 0xFF), static_cast<int>((h >> 16) & 0xFF)};
}

// Horizontal pictures are the ones named with a leading "h"; every other one stands upright.
bool Vertical(const std::string& name) { return name.empty() || name[0] != 'h'; }

const char* const PlayDiagramNames[] = {
    "Bomb-Fly.jpg",     "Bomb-Post.jpg",      "Combo Pass.jpg",       "Delay Draw.jpg",   "Dive.jpg",
    "Double Reverse.jpg", "Draw.jpg",         "End Around.jpg",       "Fake Reverse.jpg", "Flea Flicker.jpg",
    "Hail Mary.jpg",    "Hook & Ladder.jpg",  "Long Slant & Go.jpg",  "Long-Cross.jpg",   "Long-Fly.jpg",
    "Long-Hitch.jpg",   "Long-Out.jpg",       "Long-Slant.jpg",       "Medium-Cross.jpg", "Medium-Fade.jpg",
    "Medium-Fly.jpg",   "Medium-Hitch.jpg",   "Medium-Out.jpg",       "Medium-Slant.jpg", "None.jpg",
    "Off Tackle.jpg",   "Option.jpg",         "Over Top.jpg",         "Pitch.jpg",        "QB Bootleg.jpg",
    "Quick Pitch.jpg",  "Reverse Flea Flicker.jpg", "Reverse.jpg",    "Run Pass Option.jpg", "Screen.jpg",
    "Short-Cross.jpg",  "Short-Flat.jpg",     "Short-Hitch.jpg",      "Short-Out.jpg",    "Short-Quick.jpg",
    "Short-Slant.jpg",  "Statue of Liberty.jpg", "Stretch.jpg",       "Sweep.jpg",        "Trap.jpg",
    "Trick Pass.jpg",   "Triple Option.jpg"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  {
    MediaSet stadiums(out / "Stadiums");
    for (const std::string& name : gv::FieldPictureNames())
      stadiums.Write(name, Vertical(name) ? SolidJpeg(32, 64, FieldColour(name)) : SolidJpeg(64, 32, FieldColour(name)));
  }
  {
    MediaSet sounds(out / "Sounds");
    sounds.Write("Grv Cheer 4.wav", CrowdWav());
  }
  {
    MediaSet diagrams(out / "PlayDiagrams");
    for (const char* name : PlayDiagramNames) diagrams.Write(name, SolidJpeg(48, 32, {245, 245, 235}));
  }
  {
    MediaSet logos(out / "TeamLogos");
    for (const std::string& name : gv::FranchiseLogoNames()) logos.Write(name, SolidJpeg(32, 32, LogoColour(name)));
    logos.Write("Blank.jpg", SolidJpeg(32, 32, {255, 255, 255}));
  }
  return 0;
}
