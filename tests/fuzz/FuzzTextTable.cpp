// The text table and the keep-together word lists on a damaged file, for every language column.
#include "game/shell/LanguageManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();  // quiets the log
    std::string text = fuzz::AsText(data, size);
    game::LanguageInfos infos;
    game::LanguageManager::Parse(text, "Texts/LanguageText.json", infos);
    for (int column = 0; column < 7; ++column) game::LanguageManager::ParseKeepTogether(text, "Texts/KeepTogether.json", column);
    return 0;
}
