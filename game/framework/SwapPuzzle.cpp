/*
 * Runs a two-touch swap over parallel lists of pictures and values, while the caller holds the
 * values and the pending choice. Touch marks the first place and swaps on the second; Code turns
 * the values into the text to test, and Lock ends play. KeyFault and PictureFault check the
 * starting data, because a swap moves sprite and value together and so keeps whatever pairing they
 * began with.
 */
#include "game/framework/SwapPuzzle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr tr::Color kWhite{1, 1, 1, 1};
constexpr tr::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Null stands both for a place out of range and for an empty reference, so callers need one test.
tr::Image* At(std::span<const tr::Ref<tr::Image>> pictures, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < pictures.size() ? pictures[i].Get() : nullptr;
}

}  // namespace

SwapPuzzle::Step SwapPuzzle::Touch(std::string_view owner, std::span<const tr::Ref<tr::Image>> pictures,
                                   std::span<int> values, int& chosen, int index, const Mirror& mirror) {
    tr::Image* touched = At(pictures, index);
    if (!touched || static_cast<std::size_t>(index) >= values.size()) {
        tr::Log::Error(std::string(owner) + ": there is no picture at place " + std::to_string(index));
        return Step::Ignored;
    }
    if (chosen < 0) {
        chosen = index;
        touched->SetColor(kGrey);
        return Step::Chosen;
    }
    tr::Image* first = At(pictures, chosen);
    if (!first || static_cast<std::size_t>(chosen) >= values.size()) {  // the choice was lost; start again here
        chosen = index;
        touched->SetColor(kGrey);
        return Step::Chosen;
    }
    // Cleared before the same-place test, so a second touch on the chosen place ends the choice
    // just as a swap does.
    const int from = std::exchange(chosen, -1);
    first->SetColor(kWhite);
    touched->SetColor(kWhite);
    if (from == index) return Step::Dropped;
    tr::SpritePtr sprite = first->GetSprite();
    first->SetSprite(touched->GetSprite());
    touched->SetSprite(std::move(sprite));
    std::swap(values[from], values[index]);
    // Called after pictures and values have both moved, so the mirror finds the new order in
    // place.
    if (mirror) mirror(from, index);
    return Step::Swapped;
}

std::string SwapPuzzle::Code(std::span<const int> values) {
    std::string code;
    // Values 3, 1, 2 give "312".
    for (int v : values) code += std::to_string(v);
    return code;
}

void SwapPuzzle::Lock(std::span<const tr::Ref<tr::Image>> pictures, int& chosen) {
    chosen = -1;
    for (const auto& ref : pictures)
        if (tr::Image* picture = ref.Get()) {
            // Touch writes white with alpha 1; here the picture's own alpha is kept, so a faded
            // picture stays faded.
            picture->SetColor({kWhite.r, kWhite.g, kWhite.b, picture->Alpha()});
            picture->SetClickable(false);
        }
}

std::string SwapPuzzle::KeyFault(std::span<const int> values, std::string_view key) {
    std::string have = Code(values);
    if (key.size() != values.size())
        return "its wanted order \"" + std::string(key) + "\" has " + std::to_string(key.size()) + " digits for " +
               std::to_string(values.size()) + " places";
    // Swaps can reach every rearrangement, so equal sorted digits are enough: "312" and "231" both
    // sort to "123". A value of 10 or more adds a digit and fails here.
    std::string sortedHave = have, sortedKey(key);
    std::sort(sortedHave.begin(), sortedHave.end());
    std::sort(sortedKey.begin(), sortedKey.end());
    if (sortedHave != sortedKey)
        return "its wanted order \"" + std::string(key) + "\" is no rearrangement of the starting values \"" + have + "\"";
    if (have == key) return "its wanted order \"" + std::string(key) + "\" is solved from the start";
    return {};
}

std::string SwapPuzzle::PictureFault(std::span<const tr::Ref<tr::Image>> pictures, std::span<const int> values) {
    if (pictures.size() != values.size())
        return std::to_string(pictures.size()) + " pictures for " + std::to_string(values.size()) + " places";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const tr::Image* a = pictures[i].Get();
        if (!a || !a->GetSprite()) return "place " + std::to_string(i) + " has no picture";
        for (std::size_t j = 0; j < i; ++j) {
            const tr::Image* b = pictures[j].Get();
            // b needs no null test, because each earlier place has already passed the check made
            // on a.
            bool same = a->GetSprite()->path == b->GetSprite()->path;
            if (same != (values[i] == values[j]))
                return "places " + std::to_string(j) + " and " + std::to_string(i) + " hold " +
                       (same ? "different values but show the same picture" : "the same value but show different pictures");
        }
    }
    return {};
}

}  // namespace game
