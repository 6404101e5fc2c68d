#pragma once
// An order puzzle of pictures in places: a touch chooses a place (tinted grey), a touch on a second
// place swaps the two pictures and their values, and the values read in order as digits are the
// code tested against the wanted one. The ship cupboard, the card table and the bottle row share it.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace tr {
class Image;
}

namespace game {

struct SwapPuzzle {
    /// What a touch did.
    enum class Step { Ignored, Chosen, Dropped, Swapped };
    /// Told the two places whose pictures were swapped, so another view can show the same order.
    using Mirror = std::function<void(int chosen, int index)>;

    /// A touch on place `index`. `chosen` is the place chosen first, or -1. A place out of range or
    /// without a picture logs one error line naming `owner` and changes nothing.
    static Step Touch(std::string_view owner, std::span<const tr::Ref<tr::Image>> pictures, std::span<int> values,
                      int& chosen, int index, const Mirror& mirror = {});
    /// The values as decimal digits without separator.
    static std::string Code(std::span<const int> values);
    /// Every picture stops taking touches and loses its tint; a pending choice is dropped.
    static void Lock(std::span<const tr::Ref<tr::Image>> pictures, int& chosen);
    /// What makes the wanted code unreachable from the values (a length or a digit that does not
    /// fit), or that it is solved from the start; empty when nothing does.
    static std::string KeyFault(std::span<const int> values, std::string_view key);
    /// Places whose pictures do not tell their values apart: equal values must show the same
    /// sprite, different values different ones. Empty when the pictures match the values.
    static std::string PictureFault(std::span<const tr::Ref<tr::Image>> pictures, std::span<const int> values);
};

}  // namespace game
