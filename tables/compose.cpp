// Accents on letters: the letter an accent and a base letter make together,
// as a dead key makes it. The rows are Unicode's canonical compositions of
// the letters a-z and A-Z with the combining form of each accent that the
// character table has, wherever they make one letter.
#include "tables/compose.h"

namespace {

struct AccentRow {
  uint32_t accent;       // the spacing accent, as the character table has it
  const char* bases;     // the letters it composes with
  const char32_t* made;  // what each of them becomes, in the same order
};

// clang-format off
constexpr AccentRow kAccents[] = {
    {0x00B4, "acegiklmnoprsuwyzACEGIKLMNOPRSUWYZ",
     U"áćéǵíḱĺḿńóṕŕśúẃýźÁĆÉǴÍḰĹḾŃÓṔŔŚÚẂÝŹ"},  // ´ acute
    {0x0060, "aeinouwyAEINOUWY",
     U"àèìǹòùẁỳÀÈÌǸÒÙẀỲ"},  // ` grave
    {0x005E, "aceghijosuwyzACEGHIJOSUWYZ",
     U"âĉêĝĥîĵôŝûŵŷẑÂĈÊĜĤÎĴÔŜÛŴŶẐ"},  // ^ circumflex
    {0x007E, "aeinouvyAEINOUVY",
     U"ãẽĩñõũṽỹÃẼĨÑÕŨṼỸ"},  // ~ tilde
    {0x00A8, "aehiotuwxyAEHIOUWXY",
     U"äëḧïöẗüẅẍÿÄËḦÏÖÜẄẌŸ"},  // ¨ diaeresis
    {0x00B8, "cdeghklnrstCDEGHKLNRST",
     U"çḑȩģḩķļņŗşţÇḐȨĢḨĶĻŅŖŞŢ"},  // ¸ cedilla
    {0x02DB, "aeiouAEIOU",
     U"ąęįǫųĄĘĮǪŲ"},  // ˛ ogonek
    {0x00AF, "aegiouyAEGIOUY",
     U"āēḡīōūȳĀĒḠĪŌŪȲ"},  // ¯ macron
    {0x02C7, "acdeghijklnorstuzACDEGHIKLNORSTUZ",
     U"ǎčďěǧȟǐǰǩľňǒřšťǔžǍČĎĚǦȞǏǨĽŇǑŘŠŤǓŽ"},  // ˇ caron
    {0x02D8, "aegiouAEGIOU",
     U"ăĕğĭŏŭĂĔĞĬŎŬ"},  // ˘ breve
    {0x02DD, "ouOU",
     U"őűŐŰ"},  // ˝ double acute
    {0x00B0, "auwyAU",
     U"åůẘẙÅŮ"},  // ° ring above
    {0x02D9, "abcdefghmnoprstwxyzABCDEFGHIMNOPRSTWXYZ",
     U"ȧḃċḋėḟġḣṁṅȯṗṙṡṫẇẋẏżȦḂĊḊĖḞĠḢİṀṄȮṖṘṠṪẆẊẎŻ"},  // ˙ dot above
};
// clang-format on

}  // namespace

uint32_t ComposeAccent(uint32_t accent, uint32_t base) {
  if (base == 0 || base > 0x7F) return 0;
  for (const AccentRow& row : kAccents) {
    if (row.accent != accent) continue;
    for (int i = 0; row.bases[i]; ++i)
      if (static_cast<unsigned char>(row.bases[i]) == base) return row.made[i];
    return 0;
  }
  return 0;
}
