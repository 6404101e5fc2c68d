#pragma once
// Reading one serialised field from JSON. Every kind a prefab can hold has an overload here:
// numbers, booleans, strings, enumerations, vectors, colours, sprites, object and component
// references, arrays, fixed-size arrays, records (by value or shared pointer) and handler lists.
#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tr {

class SceneObject;
struct HandlerBinding;
struct RecordInfo;
struct EnumInfo;
struct FieldInfo;
using Json = nlohmann::json;

/// A JSON number that is a whole number an int holds (1, 1.0); false for anything else.
bool WholeNumber(const Json& j, int& out);
/// A JSON number a float holds; false for anything else, a number too large included.
bool FloatNumber(const Json& j, float& out);

void ReadValue(const Json& j, int& out, LoadContext& ctx);
void ReadValue(const Json& j, float& out, LoadContext& ctx);
void ReadValue(const Json& j, bool& out, LoadContext& ctx);
void ReadValue(const Json& j, std::string& out, LoadContext& ctx);
void ReadValue(const Json& j, Vec2& out, LoadContext& ctx);
void ReadValue(const Json& j, Color& out, LoadContext& ctx);
void ReadValue(const Json& j, SpritePtr& out, LoadContext& ctx);
void ReadValue(const Json& j, Ref<SceneObject>& out, LoadContext& ctx);
void ReadValue(const Json& j, HandlerBinding& out, LoadContext& ctx);

namespace detail {
const RecordInfo* FindRecord(LoadContext& ctx, const std::type_info& type);
const EnumInfo* FindEnum(LoadContext& ctx, const std::type_info& type);
void ReadRecord(const Json& j, void* record, const RecordInfo& info, LoadContext& ctx);
/// Logs a fault when a required field is missing from `owner` (a component's or record's JSON),
/// is null, is an empty list or has an empty slot.
void CheckRequired(const Json& owner, const FieldInfo& field, LoadContext& ctx);
bool ReadEnum(const Json& j, const EnumInfo& info, int& out, LoadContext& ctx);
/// Resolves a component reference after the tree exists; `accept` tests the C++ type.
void DeferComponentRef(const Json& j, LoadContext& ctx, const std::type_info& type,
                       std::function<bool(Component*)> assign, std::string missingText = {});
}  // namespace detail

template <class T>
void ReadValue(const Json& j, Ref<T>& out, LoadContext& ctx) {
    static_assert(std::is_base_of_v<Component, T>, "references hold scene objects or components");
    out = nullptr;
    detail::DeferComponentRef(j, ctx, typeid(T), [&out](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) {
            out = t;
            return true;
        }
        return false;
    });
}

template <class T>
void ReadValue(const Json& j, std::vector<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_array()) {
        ctx.Error("expected an array");
        return;
    }
    out.clear();
    out.resize(j.size());  // sized once: deferred references point into the elements
    for (std::size_t i = 0; i < j.size(); ++i) {
        FieldScope scope(ctx, "[" + std::to_string(i) + "]");
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            ReadValue(j[i], b, ctx);
            out[i] = b;
        } else {
            ReadValue(j[i], out[i], ctx);
        }
    }
}

template <class T, std::size_t N>
void ReadValue(const Json& j, std::array<T, N>& out, LoadContext& ctx) {
    if (!j.is_array() || j.size() != N) {
        ctx.Error("expected an array of " + std::to_string(N) + " elements");
        return;
    }
    for (std::size_t i = 0; i < N; ++i) {
        FieldScope scope(ctx, "[" + std::to_string(i) + "]");
        ReadValue(j[i], out[i], ctx);
    }
}

template <class R>
void ReadValue(const Json& j, std::shared_ptr<R>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    out = std::make_shared<R>();
    ReadValue(j, *out, ctx);
}

/// Enumerations (by name or number) and registered records.
template <class T>
void ReadValue(const Json& j, T& out, LoadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
        if (const EnumInfo* e = detail::FindEnum(ctx, typeid(T))) {
            int v = 0;
            if (detail::ReadEnum(j, *e, v, ctx)) out = static_cast<T>(v);
        }
    } else {
        static_assert(std::is_class_v<T>, "no reader for this field type");
        if (const RecordInfo* r = detail::FindRecord(ctx, typeid(T))) detail::ReadRecord(j, &out, *r, ctx);
    }
}

}  // namespace tr
