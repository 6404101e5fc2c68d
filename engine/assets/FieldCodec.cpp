/*
 * Turns JSON values into typed fields and reports misfits through the LoadContext. Numbers, flags,
 * strings, vectors and colours are written at once, and a bad one is logged and leaves the field
 * as it was. Records go key by key through their registered field readers, which lead back into
 * the ReadValue overloads. References and handler bindings take down their text and place, then
 * hand the context a callback that finds the object and fills the field, so the field must keep
 * its address until that callback has run.
 */
#include "engine/assets/FieldCodec.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/HandlerBinding.h"
#include "engine/scene/SceneObject.h"

namespace tr {

// Writes out only on success. The range is tested before the final cast because converting a
// double outside int's range is undefined.
bool WholeNumber(const Json& j, int& out) {
    double d = 0;
    // Unsigned has to be tested first: is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
        d = static_cast<double>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
        std::int64_t n = j.get<std::int64_t>();
        if (n < INT_MIN || n > INT_MAX) return false;
        d = static_cast<double>(n);
    } else if (j.is_number_float()) {
        d = j.get<double>();
        // A float counts as whole when floor leaves it unchanged: 2.0 gives 2, 2.5 is refused.
        // Doubles hold the int limits exactly, so the comparison does not round.
        if (std::floor(d) != d || d < INT_MIN || d > INT_MAX) return false;
    } else {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool FloatNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused along with
    // values such as 1e39.
    if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) return false;
    out = static_cast<float>(d);
    return true;
}

void ReadValue(const Json& j, int& out, LoadContext& ctx) {
    if (WholeNumber(j, out)) return;
    // Separates the two causes of failure: 3000000000 is whole but too large, while 1.5 or a
    // string is not a whole number at all.
    if (j.is_number() && std::floor(j.get<double>()) == j.get<double>())
        ctx.Error("whole number out of range (" + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")");
    else
        ctx.Error("expected a whole number");
}

void ReadValue(const Json& j, float& out, LoadContext& ctx) {
    if (FloatNumber(j, out)) return;
    ctx.Error(j.is_number() ? "number out of range" : "expected a number");
}

void ReadValue(const Json& j, bool& out, LoadContext& ctx) {
    if (j.is_boolean())
        out = j.get<bool>();
    else
        ctx.Error("expected true or false");
}

void ReadValue(const Json& j, std::string& out, LoadContext& ctx) {
    if (j.is_string())
        out = j.get<std::string>();
    else
        ctx.Error("expected a string");
}

void ReadValue(const Json& j, Vec2& out, LoadContext& ctx) {
    // Reads into a local so that a good x followed by a bad y leaves out untouched. A third
    // element is accepted and ignored, whatever its type.
    Vec2 v;
    if (j.is_array() && (j.size() == 2 || j.size() == 3) && FloatNumber(j[0], v.x) && FloatNumber(j[1], v.y)) {
        out = v;
    } else {
        ctx.Error("expected [x, y]");
    }
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void ReadValue(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                float ch[4] = {1, 1, 1, 1};
                bool ok = true;
                // Two digits per channel: 7 characters run the loop three times and leave alpha at
                // 1, 9 run it four times. "#ff8000" gives 255/255, 128/255 and 0. A bad digit
                // yields a meaningless channel, but ok is then false and the array is dropped.
                for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                    int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
                    ok = ok && hi >= 0 && lo >= 0;
                    ch[i] = float(hi * 16 + lo) / 255.0f;
                }
                if (ok) {
                    out = {ch[0], ch[1], ch[2], ch[3]};
                    return;
                }
            }
        }
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Array channels are taken as written, without division by 255 or clamping; with three
        // elements alpha stays 1.
        float ch[4] = {1, 1, 1, 1};
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) ok = ok && FloatNumber(j[i], ch[i]);
        if (ok) {
            out = {ch[0], ch[1], ch[2], ch[3]};
            return;
        }
    }
    ctx.Error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

void ReadValue(const Json& j, SpritePtr& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.Error("expected a sprite path");
        return;
    }
    std::string path = j.get<std::string>();
    if (!AssetStore::IsCleanAssetPath(path)) {
        ctx.Error("sprite path leaves the asset root or is malformed: '" + path + "'");
        return;
    }
    // The store stays quiet so the fault is logged once, here, with its place.
    ctx.assets.SetQuiet(true);
    // A failed load empties the field, whereas a value of the wrong type or a refused path leaves
    // the earlier sprite in place.
    out = ctx.assets.LoadSprite(path);
    ctx.assets.SetQuiet(false);
    if (!out) ctx.Error("sprite not found: '" + path + "'");
}

void ReadValue(const Json& j, Ref<SceneObject>& out, LoadContext& ctx) {
    // Cleared up front, so a reference that is null, malformed or unresolved ends as null and not
    // as the earlier object.
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) {
        ctx.Error("expected a reference \"@path\"");
        return;
    }
    // The place is copied now because the context will have moved on to other fields by the time
    // the callback reports an error.
    std::string ref = j.get<std::string>(), where = ctx.Where();
    ctx.Defer([&out, &ctx, ref, where] {
        std::string type, error;
        SceneObject* o = ctx.ResolveObject(ref, type, error);
        if (!o) return ctx.ErrorAt(where, error);
        if (!type.empty()) return ctx.ErrorAt(where, "an object reference names no component type ('" + ref + "')");
        out = o;
    });
}

namespace detail {

// A null result means the error is already logged, so the caller just skips the value.
const RecordInfo* FindRecord(LoadContext& ctx, const std::type_info& type) {
    const RecordInfo* r = ctx.registry.FindRecord(type);
    if (!r) ctx.Error(std::string("record type is not registered: ") + type.name());
    return r;
}

const EnumInfo* FindEnum(LoadContext& ctx, const std::type_info& type) {
    const EnumInfo* e = ctx.registry.FindEnum(type);
    if (!e) ctx.Error(std::string("enumeration is not registered: ") + type.name());
    return e;
}

// Leaves out alone on failure, so the caller can keep the field's present value.
bool ReadEnum(const Json& j, const EnumInfo& info, int& out, LoadContext& ctx) {
    if (j.is_string()) {
        if (info.Parse(j.get<std::string>(), out)) return true;
        ctx.Error("'" + j.get<std::string>() + "' is not a value of " + info.name);
        return false;
    }
    // A number must equal a declared value, since casting any other int would give the field an
    // unnamed one. Floats are not taken here: 1 may match, 1.0 falls through to the last error.
    if (int v = 0; j.is_number_integer() && WholeNumber(j, v)) {
        for (auto& entry : info.values)
            if (entry.second == v) {
                out = v;
                return true;
            }
        ctx.Error(std::to_string(v) + " is not a value of " + info.name);
        return false;
    }
    ctx.Error("expected a name of " + info.name);
    return false;
}

// Fields the object does not mention keep what the record already holds, and one bad key does not
// stop the rest from being read.
void ReadRecord(const Json& j, void* record, const RecordInfo& info, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object of type " + info.name);
        return;
    }
    for (auto& [key, value] : j.items()) {
        const FieldInfo* field = nullptr;
        for (auto& f : info.fields)
            if (f.name == key) field = &f;
        // Opened before the unknown-key test so that this error, too, is reported under the key.
        FieldScope scope(ctx, key);
        if (!field) {
            ctx.Error("unknown field of " + info.name);
            continue;
        }
        field->read(record, value, ctx);
    }
    // Looks at the JSON and not at the filled record, because a default value in the record would
    // hide that the key was left out.
    for (const FieldInfo& f : info.fields)
        if (f.required) CheckRequired(j, f, ctx);
}

void CheckRequired(const Json& owner, const FieldInfo& field, LoadContext& ctx) {
    FieldScope scope(ctx, field.name);
    auto it = owner.find(field.name);
    if (it == owner.end() || it->is_null()) return ctx.Error("required, but not set");
    if (!it->is_array()) return;
    if (it->empty()) return ctx.Error("required, but the list is empty");
    // Reports each null slot under its own index: ["@a", null] gives one error, at [1]. Lists
    // nested inside a slot are not searched.
    for (std::size_t i = 0; i < it->size(); ++i)
        if ((*it)[i].is_null()) {
            FieldScope slot(ctx, "[" + std::to_string(i) + "]");
            ctx.Error("required, but not set");
        }
}

// The assign callback both tests and stores: true ends the search, false passes on to the next
// component. A null reference is accepted silently, and assign is then never called.
void DeferComponentRef(const Json& j, LoadContext& ctx, const std::type_info& type,
                       std::function<bool(Component*)> assign, std::string missingText) {
    if (j.is_null()) return;
    if (!j.is_string()) {
        ctx.Error("expected a reference \"@path#Type\"");
        return;
    }
    std::string ref = j.get<std::string>(), where = ctx.Where();
    const ClassInfo* wanted = ctx.registry.FindClass(type);
    std::string wantedName = wanted ? wanted->name : type.name();
    ctx.Defer([&ctx, ref, where, wantedName, missingText, assign = std::move(assign)] {
        std::string typeName, error;
        SceneObject* o = ctx.ResolveObject(ref, typeName, error);
        if (!o) return ctx.ErrorAt(where, error);
        if (!typeName.empty() && !ctx.registry.FindClass(typeName))
            return ctx.ErrorAt(where, "unknown component type '" + typeName + "' in '" + ref + "'");
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            const ClassInfo* cls = ctx.registry.ClassOf(*c);
            // A type named after '#' narrows the search to that class and those declared as
            // derived from it. Components of unregistered types are skipped then, but are still
            // offered to assign when no type is named.
            if (!typeName.empty() && !(cls && ctx.registry.IsA(*cls, typeName))) continue;
            // Components are tried in their order on the object, so the first one accepted wins
            // when several fit.
            if (assign(c)) return;
        }
        if (!missingText.empty()) return ctx.ErrorAt(where, "'" + ref + "' " + missingText);
        // When the named type differs from the field's, both appear: a Button field given
        // "@door#Panel" reports no component of type Panel that is a Button.
        ctx.ErrorAt(where, "'" + ref + "' has no component of type " + (typeName.empty() ? wantedName : typeName) +
                               (typeName.empty() || typeName == wantedName ? "" : " that is a " + wantedName));
    });
}

}  // namespace detail

void ReadValue(const Json& j, HandlerBinding& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("handler") || !j["handler"].is_string()) {
        ctx.Error("a handler binding is {\"target\": \"@path#Type\", \"handler\": \"Name\", \"arg\": value}");
        return;
    }
    // An unknown key is logged, but the binding is still read and resolved.
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "handler" && key != "arg") ctx.Error("unknown key '" + key + "' in a handler binding");
    out.handlerName = j["handler"].get<std::string>();
    HandlerArg arg;
    if (j.contains("arg")) {
        const Json& a = j["arg"];
        // A whole number is stored as both int and float, so it can also serve a handler that
        // takes a float. An integer beyond int's range, such as 3000000000, falls to the next
        // branch and becomes a Float argument.
        if (a.is_number_integer() && WholeNumber(a, arg.i)) {
            arg.kind = ArgKind::Int;
            arg.f = float(arg.i);
        } else if (a.is_number() && FloatNumber(a, arg.f)) {
            arg.kind = ArgKind::Float;
        } else if (a.is_string()) {
            arg.kind = ArgKind::String;
            arg.s = a.get<std::string>();
        } else {
            ctx.Error("a handler argument is a number (in range) or a string");
        }
    }
    // Must be set before the reference is deferred, as the callback reads the argument kind from
    // out.
    out.arg = arg;
    std::string where = ctx.Where(), name = out.handlerName;
    detail::DeferComponentRef(j["target"], ctx, typeid(Component), [&out, &ctx, where, name](Component* c) {
        const ClassInfo* cls = ctx.registry.ClassOf(*c);
        const HandlerInfo* h = cls ? ctx.registry.FindHandler(*cls, name) : nullptr;
        if (!h) return false;  // another component of the object may have it
        // Kinds must agree, except that a whole number may go to a float handler. The reverse is
        // refused: 2.0 is a Float and does not fit an int handler.
        bool argOk = h->arg == out.arg.kind || (h->arg == ArgKind::Float && out.arg.kind == ArgKind::Int);
        if (!argOk) {
            ctx.ErrorAt(where, "handler '" + name + "' takes " + ArgKindName(h->arg) + ", the binding gives " +
                                   ArgKindName(out.arg.kind));
            // Ends the search although nothing was bound; returning false would try the remaining
            // components and could add a misleading missing-handler error.
            return true;
        }
        out.target = c;
        // Points into the registry's own entry, so the registry must outlive the binding and its
        // handler lists must no longer grow.
        out.handler = h;
        return true;
    }, "has no component with a handler '" + name + "'");
}

}  // namespace tr
