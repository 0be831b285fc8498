#pragma once
// DorvexLang: the user-visible texts of the program by numeric id, in the language the user chose.
//
// The texts live in UTF-8 catalogues in the data folder, lang/<language>/*.txt (every file of the
// folder is read, so each subsystem keeps its own file). One entry a line:
//     id<TAB>text[<TAB>long text[<TAB>tooltip]]
// with the escapes \n, \t and \\ inside a text; lines starting with '#' and empty lines are
// ignored. Czech ("cs") is the default language. The catalogues are loaded on first use.
//
// Returned pointers belong to the library and stay valid and unchanged until the language is
// changed or the catalogues are reloaded. Not thread-safe: the user-interface thread calls it.

#include <string>
#include <vector>

// The text of `id` in the current language; "" when the catalogue has none.
const char* dll_lang_GetString1ByID(int id);

// The long text of `id` (status prompt), or its short text when the catalogue gives no long one.
// When `out` is given it receives the tooltip text (the long text when no tooltip is given).
const char* dll_lang_GetString2ByID(int id, std::string* out);

// The name of the current language ("cs", "en", ...).
const char* dll_lang_GetActualLanguage();

// How many languages the data folder offers.
int dll_lang_GetLanguagesCount();

// The keyboard language identifier (1029 Czech, 1049 Russian). Only stored: fonts and input do
// not depend on it here.
unsigned short dll_lang_GetKeyBoardLang();
void dll_lang_SetKeyBoardLang(unsigned short lang);

// Formats the catalogue text of `id` as a printf format with the arguments that follow, but only
// when its conversions match those of `builtin` (the built-in Czech text that the program passes
// for the id); otherwise, and when the catalogue has no text, `builtin` is the format. Numbers are
// formatted in the C locale. A catalogue text can never make the arguments be read as other types.
std::string dll_lang_Format(int id, const char* builtin, ...) __attribute__((format(printf, 2, 3)));

// The languages of the data folder (names of the folders of lang/ holding at least one catalogue),
// sorted by name.
std::vector<std::string> dll_lang_GetLanguages();

// Switches to the language `name` and loads its catalogues. False, with the language unchanged,
// when `name` is not a language of the data folder. Texts returned before stop being valid when
// the language changes.
bool dll_lang_SetLanguage(const char* name);

// Reads the catalogues of the current language again (after the data folder changed). Texts
// returned before stop being valid.
void dll_lang_ReloadCatalogues();

// True when the conversions (printf directives) of `text` take the same argument types, in the
// same order, as those of `builtin`. Exposed for the catalogue checks of the tests.
bool dll_lang_FormatsMatch(const char* text, const char* builtin);
