// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/Pronouns.h"

#include <vector>

namespace sermora {

namespace {

using TTen = std::array<const char*, 10>;

// The em dash written into each cell whose form does not exist; NoColumn fills a whole gender with
// it.
constexpr const char* X = "\u2014";

// One column only: the personal pronouns and the reflexive.
constexpr TTen NoColumn = {X, X, X, X, X, X, X, X, X, X};

// Lays the three genders side by side: masculine forms go to cells 0 to 9, feminine to 10 to 19,
// neuter to 20 to 29. Within each ten the order is nominative, genitive, dative, accusative,
// ablative singular, then the same five cases in the plural, so the accusative plural eas of is,
// ea, id sits at f[8] and lands in Cells[18].
TPronoun Pronoun(std::string_view name, std::string_view group, const TTen& m, const TTen& f,
                 const TTen& n) {
    // The cells start empty and the loop overwrites indexes 0 to 29, reading each argument only at
    // indexes 0 to 9.
    TPronoun pronoun{name, group, {}};
    for (std::size_t i = 0; i < 10; ++i) {
        pronoun.Cells[i] = m[i];
        pronoun.Cells[10 + i] = f[i];
        pronoun.Cells[20 + i] = n[i];
    }
    return pronoun;
}

// Group captions in German as the pronoun list shows them; several pronouns share one caption, so
// each string is defined once here.
constexpr std::string_view Personal = "Personalpronomen";
constexpr std::string_view Reflexive = "Reflexivpronomen";
constexpr std::string_view Demonstrative = "Demonstrativpronomen";
constexpr std::string_view Relative = "Relativpronomen";
constexpr std::string_view Interrogative = "Interrogativpronomen";
constexpr std::string_view Indefinite = "Indefinitpronomen";

// Builds the list in the order Pronouns() hands it out. Where two forms are in use they share one
// cell, joined by a slash (nostri/nostrum, eis/iis). The reflexive has X in both nominatives
// because it has none; quis and aliquis have X in the feminine singular but real feminine plurals,
// so their feminine argument is spelled out instead of NoColumn.
std::vector<TPronoun> Table() {
    return {
        Pronoun(
            "ego, nos", Personal,
            {"ego", "mei", "mihi", "me", "me", "nos", "nostri/nostrum", "nobis", "nos", "nobis"},
            NoColumn, NoColumn),
        Pronoun("tu, vos", Personal,
                {"tu", "tui", "tibi", "te", "te", "vos", "vestri/vestrum", "vobis", "vos", "vobis"},
                NoColumn, NoColumn),
        Pronoun("sui, sibi, se", Reflexive,
                {X, "sui", "sibi", "se", "se", X, "sui", "sibi", "se", "se"}, NoColumn, NoColumn),
        Pronoun("is, ea, id", Demonstrative,
                {"is", "eius", "ei", "eum", "eo", "ei/ii", "eorum", "eis/iis", "eos", "eis/iis"},
                {"ea", "eius", "ei", "eam", "ea", "eae", "earum", "eis/iis", "eas", "eis/iis"},
                {"id", "eius", "ei", "id", "eo", "ea", "eorum", "eis/iis", "ea", "eis/iis"}),
        Pronoun("hic, haec, hoc", Demonstrative,
                {"hic", "huius", "huic", "hunc", "hoc", "hi", "horum", "his", "hos", "his"},
                {"haec", "huius", "huic", "hanc", "hac", "hae", "harum", "his", "has", "his"},
                {"hoc", "huius", "huic", "hoc", "hoc", "haec", "horum", "his", "haec", "his"}),
        Pronoun("ille, illa, illud", Demonstrative,
                {"ille", "illius", "illi", "illum", "illo", "illi", "illorum", "illis", "illos",
                 "illis"},
                {"illa", "illius", "illi", "illam", "illa", "illae", "illarum", "illis", "illas",
                 "illis"},
                {"illud", "illius", "illi", "illud", "illo", "illa", "illorum", "illis", "illa",
                 "illis"}),
        Pronoun("iste, ista, istud", Demonstrative,
                {"iste", "istius", "isti", "istum", "isto", "isti", "istorum", "istis", "istos",
                 "istis"},
                {"ista", "istius", "isti", "istam", "ista", "istae", "istarum", "istis", "istas",
                 "istis"},
                {"istud", "istius", "isti", "istud", "isto", "ista", "istorum", "istis", "ista",
                 "istis"}),
        Pronoun("ipse, ipsa, ipsum", Demonstrative,
                {"ipse", "ipsius", "ipsi", "ipsum", "ipso", "ipsi", "ipsorum", "ipsis", "ipsos",
                 "ipsis"},
                {"ipsa", "ipsius", "ipsi", "ipsam", "ipsa", "ipsae", "ipsarum", "ipsis", "ipsas",
                 "ipsis"},
                {"ipsum", "ipsius", "ipsi", "ipsum", "ipso", "ipsa", "ipsorum", "ipsis", "ipsa",
                 "ipsis"}),
        Pronoun("idem, eadem, idem", Demonstrative,
                {"idem", "eiusdem", "eidem", "eundem", "eodem", "eidem/iidem", "eorundem",
                 "eisdem/iisdem", "eosdem", "eisdem/iisdem"},
                {"eadem", "eiusdem", "eidem", "eandem", "eadem", "eaedem", "earundem",
                 "eisdem/iisdem", "easdem", "eisdem/iisdem"},
                {"idem", "eiusdem", "eidem", "idem", "eodem", "eadem", "eorundem", "eisdem/iisdem",
                 "eadem", "eisdem/iisdem"}),
        Pronoun(
            "qui, quae, quod", Relative,
            {"qui", "cuius", "cui", "quem", "quo", "qui", "quorum", "quibus", "quos", "quibus"},
            {"quae", "cuius", "cui", "quam", "qua", "quae", "quarum", "quibus", "quas", "quibus"},
            {"quod", "cuius", "cui", "quod", "quo", "quae", "quorum", "quibus", "quae", "quibus"}),
        Pronoun(
            "quis, quid", Interrogative,
            {"quis", "cuius", "cui", "quem", "quo", "qui", "quorum", "quibus", "quos", "quibus"},
            {X, X, X, X, X, "quae", "quarum", "quibus", "quas", "quibus"},
            {"quid", "cuius", "cui", "quid", "quo", "quae", "quorum", "quibus", "quae", "quibus"}),
        Pronoun("aliquis, aliquid", Indefinite,
                {"aliquis", "alicuius", "alicui", "aliquem", "aliquo", "aliqui", "aliquorum",
                 "aliquibus", "aliquos", "aliquibus"},
                {X, X, X, X, X, "aliquae", "aliquarum", "aliquibus", "aliquas", "aliquibus"},
                {"aliquid", "alicuius", "alicui", "aliquid", "aliquo", "aliqua", "aliquorum",
                 "aliquibus", "aliqua", "aliquibus"}),
    };
}

} // namespace

// The table is built on the first call only; a function-local static is initialised once even when
// threads race to it. The span views that static vector, which lives to the end of the program, so
// callers may keep the span.
std::span<const TPronoun> Pronouns() {
    static const std::vector<TPronoun> table = Table();
    return table;
}

} // namespace sermora
