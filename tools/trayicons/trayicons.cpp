// trayicons: draws the pictures of the notification-area icon, one for each
// state a user must see before typing, and makes the two short sounds of
// chord input going off and on.
//
//   trayicons DIR          writes every file below into DIR
//   trayicons NAME FILE    writes the file NAME only, to FILE
//
// Each picture is a rounded key cap in the colour of its state with a
// white sign on it, drawn anew for every size Windows may ask for (16 to
// 48 pixels: the small icon at 100 % to 300 % display scaling), with a
// dark rim so that it stands out on a light and on a dark taskbar alike:
//   tray-on.ico       green, the six keys lit: chord input is on
//   tray-off.ico      grey, the keys dark and struck through: chord input
//                     is off (the off switch, HQ mode)
//   tray-mouse.ico    violet, a mouse pointer: the mouse mode
//   tray-noinput.ico  red, an exclamation mark: no chord source (serial
//                     input with no port open, or no keyboard hook)
// and the sounds, 16-bit mono PCM:
//   chord-off.wav     two short tones, falling
//   chord-on.wav      the same tones, rising
//
// Everything is computed in integers, so the files come out the same
// on every machine: a test compares the committed files with them.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace trayicons {

// ------------------------------------------------------------- pictures

enum class State { kOn, kOff, kMouse, kNoInput };

struct Rgba {
  uint8_t r, g, b, a;
};

struct Image {
  int size = 0;
  std::vector<Rgba> px;  // top-down, row by row
};

// The sizes drawn into every icon file.
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48};

// Shapes are laid out on a square of kSpan units; each pixel is the mean
// of kSub x kSub samples.
constexpr int64_t kSpan = 4096;
constexpr int kSub = 8;
constexpr int64_t kSamples = int64_t{kSub} * kSub;  // samples a pixel

constexpr Rgba kRim = {24, 24, 28, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};

struct Look {
  Rgba fill;
  Rgba keys;  // the six keys' dots
};

Look LookOf(State s) {
  switch (s) {
    case State::kOn: return {{24, 150, 60, 255}, kWhite};
    case State::kOff: return {{128, 128, 132, 255}, {78, 78, 82, 255}};
    case State::kMouse: return {{112, 64, 200, 255}, kWhite};
    case State::kNoInput: return {{214, 58, 30, 255}, kWhite};
  }
  return {kRim, kRim};
}

// A point in units; fractions of the span are given in thousandths.
constexpr int64_t U(int64_t thousandths) { return kSpan * thousandths / 1000; }

bool InRoundRect(int64_t x, int64_t y, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t r) {
  if (x < x0 || x > x1 || y < y0 || y > y1) return false;
  const int64_t cx = x < x0 + r ? x0 + r : (x > x1 - r ? x1 - r : x);
  const int64_t cy = y < y0 + r ? y0 + r : (y > y1 - r ? y1 - r : y);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InCircle(int64_t x, int64_t y, int64_t cx, int64_t cy, int64_t r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Within r of the segment from (ax, ay) to (bx, by).
bool InStroke(int64_t x, int64_t y, int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t r) {
  const int64_t dx = bx - ax, dy = by - ay;
  const int64_t px = x - ax, py = y - ay;
  const int64_t along = px * dx + py * dy;
  const int64_t len2 = dx * dx + dy * dy;
  if (along <= 0) return px * px + py * py <= r * r;
  if (along >= len2) return (x - bx) * (x - bx) + (y - by) * (y - by) <= r * r;
  // the squared distance to the line, times len2
  return (px * px + py * py) * len2 - along * along <= r * r * len2;
}

// Inside a polygon (even-odd rule); points in thousandths of the span.
bool InPolygon(int64_t x, int64_t y, const int (*pts)[2], int n) {
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const int64_t xi = U(pts[i][0]), yi = U(pts[i][1]);
    const int64_t xj = U(pts[j][0]), yj = U(pts[j][1]);
    if ((yi > y) == (yj > y)) continue;
    // x of the edge at height y, compared without dividing
    const int64_t lhs = (x - xi) * (yj - yi);
    const int64_t rhs = (xj - xi) * (y - yi);
    if ((yj > yi) ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

// The six keys: two columns of three, A B C left, D E F right.
constexpr int kKeyX[2] = {330, 670};
constexpr int kKeyY[3] = {225, 500, 775};
constexpr int kKeyR = 105;

bool InKeys(int64_t x, int64_t y) {
  for (int cx : kKeyX)
    for (int cy : kKeyY)
      if (InCircle(x, y, U(cx), U(cy), U(kKeyR))) return true;
  return false;
}

// The mouse pointer: an arrow with its tip at the top left.
constexpr int kArrow[][2] = {{300, 130}, {300, 800}, {455, 655}, {565, 885},
                             {680, 835}, {570, 610}, {775, 610}};

// The colour of the sample at (x, y) in a picture of `size` pixels, or a
// transparent one.
Rgba SampleAt(State s, int size, int64_t x, int64_t y) {
  const int64_t pixel = kSpan / size;
  // The rim is one pixel wide, a little more on the large sizes.
  const int64_t rim = pixel > U(24) ? pixel : U(24);
  const int64_t radius = U(220);
  if (!InRoundRect(x, y, 0, 0, kSpan, kSpan, radius)) return {0, 0, 0, 0};
  if (!InRoundRect(x, y, rim, rim, kSpan - rim, kSpan - rim, radius - rim)) return kRim;
  const Look look = LookOf(s);
  switch (s) {
    case State::kOn:
      if (InKeys(x, y)) return look.keys;
      break;
    case State::kOff: {
      // the stroke from bottom left to top right, with a rim of its own so
      // that it stays apart from the dark keys
      const int64_t stroke = pixel > U(75) ? pixel : U(75);
      if (InStroke(x, y, U(215), U(785), U(785), U(215), stroke)) return kWhite;
      if (InStroke(x, y, U(215), U(785), U(785), U(215), stroke + rim)) return kRim;
      if (InKeys(x, y)) return look.keys;
      break;
    }
    case State::kMouse:
      if (InPolygon(x, y, kArrow, static_cast<int>(sizeof kArrow / sizeof kArrow[0])))
        return look.keys;
      break;
    case State::kNoInput:
      if (InRoundRect(x, y, U(420), U(150), U(580), U(610), U(80)) ||
          InCircle(x, y, U(500), U(785), U(90)))
        return look.keys;
      break;
  }
  return look.fill;
}

Image Draw(State s, int size) {
  Image img;
  img.size = size;
  img.px.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
  const int64_t samples = static_cast<int64_t>(size) * kSub;
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      // colour sums of the opaque samples, and how many there are
      int64_t r = 0, g = 0, b = 0, n = 0;
      for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i) {
          // the sample's centre, in units
          const int64_t x = ((px * kSub + i) * 2 + 1) * kSpan / (2 * samples);
          const int64_t y = ((py * kSub + j) * 2 + 1) * kSpan / (2 * samples);
          const Rgba c = SampleAt(s, size, x, y);
          if (c.a == 0) continue;
          r += c.r;
          g += c.g;
          b += c.b;
          ++n;
        }
      Rgba& out =
          img.px[static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)];
      if (n == 0) {
        out = {0, 0, 0, 0};
        continue;
      }
      out = {static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
             static_cast<uint8_t>((b + n / 2) / n),
             static_cast<uint8_t>((n * 255 + kSamples / 2) / kSamples)};
    }
  return img;
}

// ---------------------------------------------------------------- files

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One image of an icon file: a bottom-up 32-bit bitmap (colour and alpha),
// twice as high as the picture, followed by the mask of transparent pixels
// that systems without alpha read.
std::vector<uint8_t> IconImage(const Image& img) {
  const uint32_t n = static_cast<uint32_t>(img.size);
  const uint32_t maskRow = (n + 31) / 32 * 4;
  std::vector<uint8_t> out;
  Put32(out, 40);
  Put32(out, n);
  Put32(out, n * 2);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // uncompressed
  Put32(out, n * n * 4 + maskRow * n);
  for (int k = 0; k < 4; ++k) Put32(out, 0);  // resolution, colours
  for (uint32_t y = n; y-- > 0;)
    for (uint32_t x = 0; x < n; ++x) {
      const Rgba& p = img.px[y * n + x];
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  for (uint32_t y = n; y-- > 0;) {
    std::vector<uint8_t> row(maskRow, 0);
    for (uint32_t x = 0; x < n; ++x)
      if (img.px[y * n + x].a == 0)
        row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80u >> (x % 8)));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<uint8_t> IconFile(State s) {
  std::vector<std::vector<uint8_t>> images;
  for (int size : kSizes) images.push_back(IconImage(Draw(s, size)));
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // an icon
  Put16(out, static_cast<uint32_t>(images.size()));
  uint32_t at = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t k = 0; k < images.size(); ++k) {
    out.push_back(static_cast<uint8_t>(kSizes[k]));
    out.push_back(static_cast<uint8_t>(kSizes[k]));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<uint32_t>(images[k].size()));
    Put32(out, at);
    at += static_cast<uint32_t>(images[k].size());
  }
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

// --------------------------------------------------------------- sounds

constexpr uint32_t kRate = 22050;
constexpr int32_t kVolume = 9000;  // of 32767: a soft click, not an alarm

// sin(2 pi phase / 65536) * amplitude, by Bhaskara's rational formula on
// each half wave (within 0.2 % of the sine, in integers).
int32_t Sine(uint32_t phase, int32_t amplitude) {
  const int64_t p = phase & 0x7FFF;
  const int64_t u = p * (0x8000 - p);
  const int64_t v = 16 * u * amplitude / (5 * (int64_t{1} << 30) - 4 * u);
  return static_cast<int32_t>((phase & 0x8000) ? -v : v);
}

// Two tones of 45 ms each, with 4 ms slopes so that they do not click.
std::vector<int16_t> Tones(uint32_t firstHz, uint32_t secondHz) {
  const uint32_t toneSamples = kRate * 45 / 1000;
  const uint32_t slope = kRate * 4 / 1000;
  std::vector<int16_t> pcm;
  for (uint32_t hz : {firstHz, secondHz}) {
    uint32_t phase = 0;
    for (uint32_t i = 0; i < toneSamples; ++i) {
      uint32_t gain = 256;
      if (i < slope) gain = 256 * i / slope;
      if (toneSamples - 1 - i < slope) gain = 256 * (toneSamples - 1 - i) / slope;
      pcm.push_back(static_cast<int16_t>(Sine(phase, kVolume) * static_cast<int32_t>(gain) / 256));
      phase = (phase + hz * 65536 / kRate) & 0xFFFF;
    }
  }
  return pcm;
}

std::vector<uint8_t> WaveFile(const std::vector<int16_t>& pcm) {
  const uint32_t bytes = static_cast<uint32_t>(pcm.size()) * 2;
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, 36 + bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, bytes);
  for (int16_t s : pcm) Put16(out, static_cast<uint16_t>(s));
  return out;
}

// ----------------------------------------------------------- the files

struct Output {
  const char* name;
  std::vector<uint8_t> (*make)();
};

const Output kOutputs[] = {
    {"tray-on.ico", [] { return IconFile(State::kOn); }},
    {"tray-off.ico", [] { return IconFile(State::kOff); }},
    {"tray-mouse.ico", [] { return IconFile(State::kMouse); }},
    {"tray-noinput.ico", [] { return IconFile(State::kNoInput); }},
    {"chord-off.wav", [] { return WaveFile(Tones(880, 660)); }},
    {"chord-on.wav", [] { return WaveFile(Tones(660, 880)); }},
};

bool WriteAll(const std::string& path, const std::vector<uint8_t>& data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return (std::fclose(f) == 0) && written;
}

int Run(int argc, char** argv) {
  if (argc == 2) {
    for (const Output& o : kOutputs) {
      const std::string path = std::string(argv[1]) + "/" + o.name;
      if (!WriteAll(path, o.make())) {
        std::fprintf(stderr, "trayicons: cannot write %s\n", path.c_str());
        return 1;
      }
    }
    return 0;
  }
  if (argc == 3) {
    for (const Output& o : kOutputs) {
      if (std::strcmp(o.name, argv[1]) != 0) continue;
      if (WriteAll(argv[2], o.make())) return 0;
      std::fprintf(stderr, "trayicons: cannot write %s\n", argv[2]);
      return 1;
    }
    std::fprintf(stderr, "trayicons: no file named %s\n", argv[1]);
    return 2;
  }
  std::fprintf(stderr, "usage: trayicons DIR | trayicons NAME FILE\n");
  return 2;
}

}  // namespace trayicons

int main(int argc, char** argv) { return trayicons::Run(argc, argv); }
