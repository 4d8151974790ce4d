// wordref: writes the Quickword reference, one HTML page that lists, for
// each language, every built-in Quickword with the two chords that type it:
// once sorted by the word, once grouped by the chords.
//
// Everything on the page comes from the program's own tables: the words
// from the built-in word tables (SetBuiltinWords), the slot of each chord
// pair from the slot layout of the Quickword sender (QuickwordSlotRefs), and the keys of each
// chord from the chord code table (gCharRef). A chord is drawn as six dots,
// A B C down the left column and D E F down the right one, the keys to press
// filled in.
//
//   wordref FILE.html    writes the page
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/output.h"
#include "tables/tables.h"

namespace wordref {

constexpr int32_t kLanguageSlots = 781;

enum class Lang { English, Finnish };

struct Chord {
  int32_t ref = 0;
  int32_t keys = 0;   // chord value: A = 1, B = 2, C = 4, D = 8, E = 16, F = 32
  int32_t order = 0;  // place in the chord lists: letters, then the Quickword chords
};

struct Row {
  int32_t slot = 0;
  Chord first, second;
  std::string stored;  // the table's text, in the writing convention of the word tables
  std::string html;    // the word as the page shows it
  std::string key;     // sort key of the word
  std::string typed;   // UTF-8 text typed right after the start, when `plain`
  bool plain = false;  // only characters that type themselves (after the joins)
};

// Name of the chord of a reference, as the page writes it beside the dots.
std::string ChordName(int32_t ref, Lang lang) {
  if (ref >= 1 && ref <= 26) return std::string(1, static_cast<char>('a' + ref - 1));
  if (ref >= 27 && ref <= 30) {
    // English types the short words of the word chords, the other
    // languages the letters of the FIN/SWE keyboard.
    static const char* const kEnglish[4] = {"th", "that", "the", "of"};
    static const char* const kNordic[4] = {"u", "\xC3\xA5", "\xC3\xA4", "\xC3\xB6"};
    return lang == Lang::English ? kEnglish[ref - 27] : kNordic[ref - 27];
  }
  switch (ref) {
    case 31: return ".";
    case 32: return ",";
    case 33: return "!";
    case 34: return "?";
    case 35: return "-";
    case 36: return "'";
    case 42: return "Up";
    case 43: return "Down";
    case 46: return "Backspace";
    case 50: return "Space";
    case 188: return "SHIFT";
    default: return "?";
  }
}

// The chord that gives a reference: the first chord value whose entry in
// the chord code table is that reference. A reference that no chord gives
// stops the generator (the page would show a chord that types nothing).
Chord ChordOf(int32_t ref) {
  Chord c;
  c.ref = ref;
  c.keys = ChordOfRef(ref);
  if (c.keys == 0) {
    std::fprintf(stderr, "wordref: no chord gives reference %d\n", static_cast<int>(ref));
    std::exit(1);
  }
  if (ref <= 36) {
    c.order = ref;
  } else {
    for (int32_t k = 0; k < 11; ++k)
      if (kQuickwordChords[k] == ref) c.order = 31 + k;
  }
  return c;
}

// Numbered or named fillers of the tables ("-----", "--7--", "-fin- ",
// "- fin - ", ".fin ", "+swe+ "): slots without a word of their own.
bool IsPlaceholder(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t.size() < 3) return false;
  size_t i = 0, marks = 0;
  auto mark = [&](char c) { return c == '-' || c == '+' || c == '.' || c == ' '; };
  while (i < t.size() && mark(t[i])) marks += t[i++] != ' ';
  size_t mid = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == mid) {
    for (const char* name : {"fin", "swe", "ger"})
      if (t.compare(i, 3, name) == 0) {
        i += 3;
        break;
      }
  }
  while (i < t.size() && mark(t[i])) marks += t[i++] != ' ';
  return i == t.size() && marks > 0;
}

std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Token(const char* what) { return std::string("<kbd>") + what + "</kbd>"; }

// The page's form of a stored word. Each leading _ (Backspace) takes back
// one character before the word and shows as "-"; # before a letter makes it
// a capital, any other # shows as "⇧" (the next letter is a capital); { | }
// ~ ` are å ä ö ü; ] and [ are the a/ä and o/ö of Finnish vowel harmony,
// shown as both forms; the characters that do something other than typing
// show as keys. The word's closing space is not shown; a word that does not
// end in a space gets the mark "no space".
void Decode(Row& row, Lang lang) {
  const std::string& s = row.stored;
  size_t i = 0, joins = 0;
  while (i < s.size() && s[i] == '_') {
    ++joins;
    ++i;
  }
  size_t end = s.size();
  while (end > i && s[end - 1] == ' ') --end;
  bool endsInSpace = end < s.size();
  bool harmony = false;
  bool lastTyped = false;  // the last thing shown is a typed character
  row.plain = true;
  // Two forms: back vowels (a, o) and front vowels (ä, ö).
  std::string back, front, typed;
  std::string key;
  auto both = [&](const std::string& t) {
    back += t;
    front += t;
  };
  for (; i < end; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    lastTyped = true;
    if (c == '#') {
      if (i + 1 < end && s[i + 1] >= 'a' && s[i + 1] <= 'z') {
        char up = static_cast<char>(s[i + 1] - 'a' + 'A');
        both(std::string(1, up));
        typed += up;
        key += s[i + 1];
        ++i;
      } else {
        both("<span class=\"cap\" title=\"the next letter is a capital\">\xE2\x87\xA7</span>");
        lastTyped = false;
      }
      continue;
    }
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      both(std::string(1, static_cast<char>(c)));
      typed += static_cast<char>(c);
      key += static_cast<char>(c);
      continue;
    }
    if (c == ' ') {
      both(i < end && key.empty() && back.empty() ? "\xE2\x90\xA3" : " ");
      typed += ' ';
      if (!key.empty()) key += ' ';
      continue;
    }
    if (c == '.' || c == ',' || c == '!' || c == '?' || c == '-' || c == '\'') {
      both(Escape(std::string(1, static_cast<char>(c))));
      typed += static_cast<char>(c);
      continue;
    }
    // In English these characters are the word chords: th, that, the, of.
    if (lang == Lang::English) {
      const char* word = nullptr;
      switch (c) {
        case '`': word = "th"; break;
        case '{':
        case '|': word = "that "; break;
        case '}': word = "the "; break;
        case '~': word = "of "; break;
        default: break;
      }
      if (word) {
        std::string w = word;
        typed += w;
        if (w.back() == ' ' && i + 1 == end) w.pop_back();
        both(w);
        for (char wc : w) key += wc;
        continue;
      }
      if (c == ']' || c == '[') {
        both(Token(c == ']' ? "a or the" : "o or of"));
        row.plain = false;
        lastTyped = false;
        continue;
      }
    }
    // The Nordic letters; the sort key puts å ä ö after z (and ü with y) as
    // the Finnish and Swedish alphabets do.
    struct Letter {
      char code;
      const char* utf8;
      char sortAs;
    };
    static const Letter kLetters[] = {{'{', "\xC3\xA5", '{'},
                                      {'|', "\xC3\xA5", '{'},
                                      {'}', "\xC3\xA4", '|'},
                                      {'~', "\xC3\xB6", '}'},
                                      {'`', "\xC3\xBC", 'y'}};
    bool letter = false;
    for (const Letter& l : kLetters) {
      if (c != static_cast<unsigned char>(l.code)) continue;
      both(l.utf8);
      typed += l.utf8;
      key += l.sortAs;
      letter = true;
    }
    if (letter) continue;
    if (c == ']') {
      back += "a";
      front += "\xC3\xA4";
      typed += "\xC3\xA4";  // the start state has front vowels
      key += 'a';
      harmony = true;
      continue;
    }
    row.plain = false;
    lastTyped = false;
    switch (c) {
      case '_': both(Token("Backspace")); break;
      case '*': both(Token("Delete")); break;
      case '%':
      case '+': both(Token("delete a word")); break;
      case '/': both(Token("numbers until the next space")); break;
      case '&': both(Token("Ctrl")); break;
      case '(': both(Token("wheel up")); break;
      case ')': both(Token("wheel down")); break;
      case '<': both(Token("Left")); break;
      case '>': both(Token("Right")); break;
      case ':': both(Token("AltGr")); break;
      case ';': both(Token("Shift+AltGr")); break;
      case '[':
        back += "o";
        front += "\xC3\xB6";
        key += 'o';
        harmony = true;
        break;
      default: break;  // "=" and characters without a key type nothing
    }
  }
  std::string join;
  for (size_t n = 0; n < joins; ++n)
    join += "<span class=\"join\" title=\"takes back the character before\">-</span>";
  std::string shown = join + back;
  if (harmony) shown += " / " + join + front;
  if (!endsInSpace && lastTyped) shown += " <span class=\"nosp\">no space</span>";
  if (back.empty() && join.empty()) shown = Token("nothing");
  if (back.empty() && !join.empty()) shown = Token("Backspace");
  row.html = shown;
  if (endsInSpace) typed += std::string(s.size() - end, ' ');
  row.typed = typed;
  // Words sort by their letters; punctuation and keys come after them.
  row.key = key.empty() ? std::string("\x7F") + s : key;
}

const char* WordTable(Lang lang, int32_t slot) {
  return lang == Lang::English ? SCen[slot] : SCfi[slot];
}

// Every language slot with a word of its own, in slot order.
std::vector<Row> Rows(Lang lang) {
  std::vector<Row> rows;
  for (int32_t slot = 1; slot <= kLanguageSlots; ++slot) {
    Row r;
    r.slot = slot;
    r.stored = WordTable(lang, slot);
    if (r.stored.empty() || IsPlaceholder(r.stored)) continue;
    int32_t a = 0, b = 0;
    QuickwordSlotRefs(slot, &a, &b);
    r.first = ChordOf(a);
    r.second = ChordOf(b);
    Decode(r, lang);
    rows.push_back(r);
  }
  return rows;
}

std::string Dots(const Chord& c) {
  // rows A D, B E, C F
  static const char* const kOn = "\xE2\x97\x8F";   // ●
  static const char* const kOff = "\xE2\x97\x8B";  // ○
  std::string s = "<span class=\"k\" title=\"";
  const char* names = "ABCDEF";
  std::string keys;
  for (int b = 0; b < 6; ++b)
    if (c.keys & (1 << b))
      keys += keys.empty() ? std::string(1, names[b]) : std::string("+") + names[b];
  s += keys + "\">";
  for (int row = 0; row < 3; ++row) {
    if (row) s += "<br>";
    s += (c.keys & (1 << row)) ? kOn : kOff;
    s += (c.keys & (8 << row)) ? kOn : kOff;
  }
  s += "</span>";
  return s;
}

std::string ChordCell(const Chord& c, Lang lang) {
  return "<span class=\"c\">" + Dots(c) + "<span class=\"n\">" + Escape(ChordName(c.ref, lang)) +
         "</span></span>";
}

const char* LangId(Lang lang) { return lang == Lang::English ? "en" : "fi"; }
const char* LangName(Lang lang) { return lang == Lang::English ? "English" : "Finnish"; }

// Heading letter of a sort key: a to z, å ä ö, or "…" for the rest.
std::string Initial(const std::string& key) {
  if (key.empty()) return "\xE2\x80\xA6";
  char c = key[0];
  if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
  if (c >= '0' && c <= '9') return "0-9";
  if (c == '{') return "\xC3\x85";
  if (c == '|') return "\xC3\x84";
  if (c == '}') return "\xC3\x96";
  return "\xE2\x80\xA6";
}

std::string Anchor(const std::string& initial) {
  std::string a;
  for (unsigned char c : initial) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      a += static_cast<char>(c);
    else if (c >= 0x80) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02x", c);
      a += hex;
    } else {
      a += '_';
    }
  }
  return a;
}

std::string ByWord(Lang lang, std::vector<Row> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.first.order != b.first.order) return a.first.order < b.first.order;
    return a.second.order < b.second.order;
  });
  const std::string id = LangId(lang);
  std::string index, body;
  std::string current;
  for (const Row& r : rows) {
    std::string initial = Initial(r.key);
    if (initial != current) {
      current = initial;
      std::string anchor = id + "-w-" + Anchor(initial);
      index.append(" <a href=\"#").append(anchor).append("\">").append(initial).append("</a>");
      body.append("<tr class=\"h\"><th colspan=\"3\" id=\"").append(anchor).append("\">");
      body.append(initial).append("</th></tr>\n");
    }
    body += "<tr><td class=\"w\">" + r.html + "</td><td>" + ChordCell(r.first, lang) + "</td><td>" +
            ChordCell(r.second, lang) + "</td></tr>\n";
  }
  return "<h3 id=\"" + id + "-words\">" + LangName(lang) +
         " Quickwords by word</h3>\n<p class=\"index\">" + index.substr(1) +
         "</p>\n<table>\n<tr><th>word</th><th>first chord</th><th>then</th></tr>\n" + body +
         "</table>\n";
}

std::string ByChords(Lang lang, std::vector<Row> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.first.order != b.first.order) return a.first.order < b.first.order;
    return a.second.order < b.second.order;
  });
  const std::string id = LangId(lang);
  std::string index, body;
  int32_t current = -1;
  for (const Row& r : rows) {
    if (r.first.ref != current) {
      if (current >= 0) body += "</table>\n";
      current = r.first.ref;
      std::string anchor = id + "-c-" + std::to_string(r.first.ref);
      index += "<a href=\"#" + anchor + "\">" + ChordCell(r.first, lang) + "</a> ";
      body += "<h4 id=\"" + anchor + "\">First " + ChordCell(r.first, lang) + "</h4>\n<table>\n" +
              "<tr><th>then</th><th>word</th></tr>\n";
    }
    body +=
        "<tr><td>" + ChordCell(r.second, lang) + "</td><td class=\"w\">" + r.html + "</td></tr>\n";
  }
  if (current >= 0) body += "</table>\n";
  return "<h3 id=\"" + id + "-chords\">" + LangName(lang) +
         " Quickwords by chords</h3>\n<p class=\"index chords\">" + index + "</p>\n" + body;
}

std::string Page() {
  std::string html =
      "<!DOCTYPE html>\n"
      "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>vexaw Quickword reference</title>\n"
      "<!-- Written by tools/wordref from the program's tables; do not edit. -->\n"
      "<style>\n"
      "body{font-family:\"Segoe UI\",Arial,sans-serif;margin:1.5em auto;max-width:46em;padding:0 "
      "1em;"
      "line-height:1.4}\n"
      "table{border-collapse:collapse;margin:.5em 0 1.5em}\n"
      "td,th{padding:.15em .8em .15em 0;text-align:left;vertical-align:middle}\n"
      "tr.h th{font-size:1.2em;padding-top:.8em;border-bottom:1px solid #999}\n"
      ".c{display:inline-flex;align-items:center;gap:.35em;white-space:nowrap}\n"
      ".k{display:inline-block;font-size:11px;line-height:10px;letter-spacing:1px;color:#1d3f9a;"
      "border:1px solid #bbb;border-radius:3px;padding:2px}\n"
      ".n{min-width:1.2em}\n"
      "td.w{font-family:Consolas,\"Courier New\",monospace}\n"
      "kbd{font-family:inherit;font-size:.85em;border:1px solid #999;border-radius:3px;"
      "padding:0 .3em;background:#f4f4f4}\n"
      ".join{color:#b00;font-weight:bold}\n.cap{color:#b00}\n"
      ".nosp{font-family:\"Segoe UI\",Arial,sans-serif;font-size:.75em;color:#777}\n"
      ".index a{text-decoration:none;margin-right:.25em}\n"
      ".index.chords a{display:inline-block;margin:0 .6em .3em 0;color:inherit}\n"
      "h4{margin:1.2em 0 .2em}\n"
      "@media print{.index{display:none}h3{page-break-before:always}}\n"
      "</style>\n</head>\n<body>\n"
      "<h1>Quickword reference</h1>\n"
      "<p>A Quickword is a whole word typed with two chords rolled into each other: press the "
      "first "
      "chord, press the second one before you have let go of all keys of the first, then let go of "
      "everything. One of the two is always a Quickword chord: full stop, comma, exclamation mark, "
      "question mark, hyphen, apostrophe, Up, Down, Backspace, Space or SHIFT.</p>\n"
      "<p>Each chord is drawn as the six keys: A B C down the left column, D E F down the right "
      "column; press the filled keys <span class=\"k\">&#9679;&#9675;<br>&#9675;&#9675;<br>&#9675;"
      "&#9679;</span> (this one is A+F). Beside the dots is what the chord types alone.</p>\n"
      "<p>How to read a word: <span class=\"join\">-</span> at the start takes back the character "
      "before the word (usually the space), so the word joins the one before it; "
      "<span class=\"cap\">&#8679;</span> makes the next letter a capital; two forms separated by "
      "/ are the Finnish vowel harmony (the program picks the a or &auml; that matches the word "
      "before); "
      "every word ends with a space unless it says <span class=\"nosp\">no space</span>; a key in "
      "a "
      "frame is pressed, not typed. The words are the built-in ones; a "
      "<code>vexa-shortcuts.usr</code> file of your own replaces them (see the user guide).</p>\n"
      "<p>Contents: <a href=\"#en-words\">English by word</a> &middot; <a "
      "href=\"#en-chords\">English "
      "by chords</a> &middot; <a href=\"#fi-words\">Finnish by word</a> &middot; <a "
      "href=\"#fi-chords\">Finnish by chords</a> &middot; <a href=\"#sv-de\">Swedish and "
      "German</a></p>\n";
  for (Lang lang : {Lang::English, Lang::Finnish}) {
    std::vector<Row> rows = Rows(lang);
    html += std::string("<h2 id=\"") + LangId(lang) + "\">" + LangName(lang) + " (" +
            std::to_string(rows.size()) + " Quickwords)</h2>\n";
    html += ByWord(lang, rows);
    html += ByChords(lang, rows);
  }
  html +=
      "<h2 id=\"sv-de\">Swedish and German</h2>\n"
      "<p>The program has no built-in Swedish or German words: with one of these languages "
      "chosen, every Quickword types <code>+swe+</code> or <code>+ger+</code> until a "
      "<code>vexa-shortcuts.usr</code> of your own gives the words. The chords are the same as "
      "in the lists above: the chord pairs are fixed, only the words change.</p>\n"
      "</body>\n</html>\n";
  return html;
}

}  // namespace wordref

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordref FILE.html\n");
    return 2;
  }
  // the chord table and the built-in words only: SetTables would read and
  // write the shortcuts files of the working directory
  SetChordTable();
  SetKeyTables();
  SetBuiltinWords();
  std::string html = wordref::Page();
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(html.data(), 1, html.size(), f) != html.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "wordref: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
