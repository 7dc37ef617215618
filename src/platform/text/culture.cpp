/*
 * Holds a built-in table of languages and answers lookups and comparisons from it. The entries are
 * constexpr and their views point at string literals, so a reference from Culture::Invariant or a
 * pointer from Culture::Find stays valid for the whole run and needs no release. Formatting code
 * is handed such a culture and reads separators and names from it. Culture::Compare goes beyond
 * the table: it takes the alphabetical order from Qt and keeps one collator per culture name and
 * thread.
 */
#include "platform/text/culture.h"

#include <QCollator>
#include <algorithm>
#include <map>

#include "platform/text/strings.h"

namespace tessary {
namespace {

// Shared by the invariant culture and en-US, which therefore differ only in Name. The name is kept
// as a view, so its characters must outlive the culture; both callers pass literals.
constexpr Culture English(std::string_view name) {
    return {name,
            ".",
            ",",
            "/",
            {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
             "November", "December"},
            {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
            {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
            {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
}

// Stands outside the table below, so Find cannot return it; Invariant() is the way to reach it.
constexpr Culture InvariantCulture = English("");

// The initialisers follow the member order of Culture, with months from January and days from
// Sunday. That order matters because date formatting indexes the arrays with Month() - 1 and with
// DayOfWeek, where Sunday is 0. A separator may take several bytes, as the no-break space of fr-FR
// does in UTF-8, so it has to be handled as a string and not as one char.
constexpr Culture Cultures[] = {
    English("en-US"),
    {"fr-FR",
     ",",
     "\u00a0",
     "/",
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
      "décembre"},
     {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."},
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."}},
    {"de-DE",
     ",",
     ".",
     ".",
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"},
     {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
    {"it-IT",
     ",",
     ".",
     "/",
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
      "novembre", "dicembre"},
     {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
     {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
     {"dom", "lun", "mar", "mer", "gio", "ven", "sab"}},
    {"es-ES",
     ",",
     ".",
     "/",
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
      "diciembre"},
     {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic."},
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
     {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."}},
    {"pt-BR",
     ",",
     ".",
     "/",
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
      "dezembro"},
     {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"},
     {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
     {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"}},
    {"nl-NL",
     ",",
     ".",
     "-",
     {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november",
      "december"},
     {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
     {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
     {"zo", "ma", "di", "wo", "do", "vr", "za"}},
    {"da-DK",
     ",",
     ".",
     ".",
     {"januar", "februar", "marts", "april", "maj", "juni", "juli", "august", "september", "oktober", "november",
      "december"},
     {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
     {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"},
     {"søn", "man", "tir", "ons", "tor", "fre", "lør"}},
    {"tr-TR",
     ",",
     ".",
     ".",
     {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"},
     {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"},
     {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"},
     {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"}},
};

// Passes the length along because a string_view need not end in a null character.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace

const Culture& Culture::Invariant() {
    return InvariantCulture;
}

// Matches the full name, including its case: "fr_FR" becomes "fr-FR" and is found, while "fr"
// gives null. There is no fallback to a related language, so callers must handle null.
const Culture* Culture::Find(std::string_view name) {
    const std::string wanted = Replace(name, "_", "-");
    // On an array the iterator is a plain pointer, so a hit can be returned as it is; the end
    // pointer has to be turned into null.
    const Culture* found = std::ranges::find(Cultures, wanted, &Culture::Name);
    return found == std::end(Cultures) ? nullptr : found;
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    // One map per thread, so comparisons need no lock. The keys are views of Name, which works
    // because the names above are literals.
    thread_local std::map<std::string_view, QCollator> collators;
    auto collator = collators.find(Name);
    if (collator == collators.end()) {
        // The invariant culture has no language name to give Qt, so it sorts as en-US.
        collator = collators.emplace(Name, QCollator(QLocale(ToQString(Name.empty() ? "en-US" : Name)))).first;
    }
    return collator->second.compare(ToQString(a), ToQString(b));
}

}  // namespace tessary
