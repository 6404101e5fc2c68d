#pragma once
// The one table through which component classes, their serialised fields, their button handlers,
// plain records and enumerations become known to the prefab reader. Filled explicitly at start-up
// (engine classes, then game classes); read-only afterwards.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace tr {

class LoadContext;
using Json = nlohmann::json;

/// The argument a button handler takes.
enum class ArgKind { None, Int, Float, String };
const char* ArgKindName(ArgKind kind);

struct HandlerArg {
    ArgKind kind = ArgKind::None;
    int i = 0;
    float f = 0;
    std::string s;
};

class ClassRegistry;

struct FieldInfo {
    std::string name;
    /// One line saying what the field is for, shown to designers in the prefab schema.
    std::string doc;
    /// A required field must be set in every prefab: a missing or empty value is a load fault.
    bool required = false;
    /// Reads the JSON value into the field of `owner` (a component or record of the declaring type).
    std::function<void(void* owner, const Json& value, LoadContext& ctx)> read;
    /// The field's value in prefab form (defaults in the schema); `owner` as for read.
    std::function<Json(const void* owner, const ClassRegistry& reg)> write;
    /// JSON Schema of the values the prefab may hold; `allowEmpty` admits null and empty slots.
    std::function<Json(const ClassRegistry& reg, bool allowEmpty)> schema;
    /// True when the JSON value reads as the value the field already holds in `owner` (so a prefab
    /// may leave it out when `owner` is fresh). Empty for fields that hold sprites, references or
    /// records, whose values are not compared.
    std::function<bool(const void* owner, const Json& value, LoadContext& ctx)> holds;
};

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component& target, const HandlerArg& arg)> call;
};

struct ClassInfo {
    std::string name;
    std::string baseName;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    const ClassInfo* base = nullptr;  // resolved when the class is declared (bases come first)
};

struct RecordInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    /// A default-made record (for the defaults shown in the schema).
    std::function<std::shared_ptr<void>()> make;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    /// Value of a name; false when the name is unknown.
    bool Parse(std::string_view text, int& out) const;
};

template <class T>
class ClassBuilder;
template <class R>
class RecordBuilder;

class ClassRegistry {
public:
    /// Declares a component class; its base (if any) must be declared before it.
    template <class T>
    ClassBuilder<T> Class(std::string name, std::string baseName = {});
    /// Declares a plain record that fields may hold by value, in arrays or by shared pointer.
    template <class R>
    RecordBuilder<R> Record(std::string name);
    /// Declares an enumeration; prefabs write a value by name or by number.
    template <class E>
    void Enum(std::string name, std::vector<std::pair<std::string, E>> values) {
        EnumInfo& e = m_enums.emplace_back();
        e.name = std::move(name);
        for (auto& [n, v] : values) e.values.emplace_back(n, static_cast<int>(v));
        m_enumTypes.emplace_back(typeid(E), &e);
    }

    const ClassInfo* FindClass(std::string_view name) const;
    const ClassInfo* FindClass(std::type_index type) const;
    /// Class of a live component (its most derived registered type), or null.
    const ClassInfo* ClassOf(const Component& c) const { return FindClass(typeid(c)); }
    const RecordInfo* FindRecord(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    /// Field of the class or of one of its bases.
    const FieldInfo* FindField(const ClassInfo& cls, std::string_view name) const;
    const HandlerInfo* FindHandler(const ClassInfo& cls, std::string_view name) const;
    /// True when cls is the named class or derives from it.
    bool IsA(const ClassInfo& cls, std::string_view name) const;
    /// Required fields of the class and its bases, base fields first.
    std::vector<const FieldInfo*> RequiredFields(const ClassInfo& cls) const;
    /// Every field of the class and its bases, base fields first.
    std::vector<const FieldInfo*> AllFields(const ClassInfo& cls) const;
    const std::deque<ClassInfo>& Classes() const { return m_classes; }
    const std::deque<RecordInfo>& Records() const { return m_records; }
    const std::deque<EnumInfo>& Enums() const { return m_enums; }

private:
    template <class T>
    friend class ClassBuilder;
    ClassInfo& AddClass(std::string name, std::string baseName, std::type_index type);

    std::deque<ClassInfo> m_classes;
    std::deque<RecordInfo> m_records;
    std::deque<EnumInfo> m_enums;
    std::vector<std::pair<std::type_index, EnumInfo*>> m_enumTypes;
};

}  // namespace tr

#include "engine/assets/FieldCodec.h"
#include "engine/assets/ValueSchema.h"

namespace tr {

/// Sets `required` on the last field of the list; logs an error when there is none.
void MarkLastRequired(std::vector<FieldInfo>& fields, const std::string& owner);

namespace detail {
/// Field types whose values compare with ==: numbers, flags, enumerations, strings, vectors,
/// colours, and arrays of those.
template <class M>
struct PlainValue : std::bool_constant<std::is_arithmetic_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::string> ||
                                       std::is_same_v<M, Vec2> || std::is_same_v<M, Color>> {};
template <class M>
struct PlainValue<std::vector<M>> : PlainValue<M> {};
template <class M, std::size_t N>
struct PlainValue<std::array<M, N>> : PlainValue<M> {};

template <class M, class Owner>
std::function<bool(const void*, const Json&, LoadContext&)> Holds(M Owner::*member) {
    if constexpr (PlainValue<M>::value) {
        return [member](const void* owner, const Json& j, LoadContext& ctx) {
            const M& current = static_cast<const Owner*>(owner)->*member;
            M read = current;  // the reader starts from the value the owner holds, too
            ReadValue(j, read, ctx);
            return read == current;
        };
    } else {
        return {};
    }
}
}  // namespace detail

template <class T>
class ClassBuilder {
public:
    ClassBuilder(ClassRegistry& reg, ClassInfo& info) : m_reg(reg), m_info(info) {}

    /// A serialised field, read from the prefab key of the same name; `doc` says in one line what
    /// it is for.
    template <class M, class Owner>
    ClassBuilder& Field(std::string name, M Owner::*member, std::string doc = {}) {
        static_assert(std::is_base_of_v<Owner, T>, "field must belong to the class or a base");
        FieldInfo& f = m_info.fields.emplace_back();
        f.name = std::move(name);
        f.doc = std::move(doc);
        f.read = [member](void* owner, const Json& j, LoadContext& ctx) {
            ReadValue(j, static_cast<T*>(static_cast<Component*>(owner))->*member, ctx);
        };
        f.write = [member](const void* owner, const ClassRegistry& reg) {
            return ToJson(static_cast<const T*>(static_cast<const Component*>(owner))->*member, reg);
        };
        f.schema = [](const ClassRegistry& reg, bool allowEmpty) { return SchemaOf(Tag<M>{}, reg, allowEmpty); };
        f.holds = HoldsIn(member);
        return *this;
    }
    /// Marks the field declared last as required: every prefab must set it (and every slot of a list).
    ClassBuilder& Required() {
        MarkLastRequired(m_info.fields, m_info.name);
        return *this;
    }
    template <class Owner>
    ClassBuilder& Handler(std::string name, void (Owner::*fn)()) {
        return Add(std::move(name), ArgKind::None, [fn](Component& c, const HandlerArg&) { (Cast(c).*fn)(); });
    }
    template <class Owner>
    ClassBuilder& Handler(std::string name, void (Owner::*fn)(int)) {
        return Add(std::move(name), ArgKind::Int, [fn](Component& c, const HandlerArg& a) { (Cast(c).*fn)(a.i); });
    }
    template <class Owner>
    ClassBuilder& Handler(std::string name, void (Owner::*fn)(float)) {
        return Add(std::move(name), ArgKind::Float, [fn](Component& c, const HandlerArg& a) { (Cast(c).*fn)(a.f); });
    }
    template <class Owner>
    ClassBuilder& Handler(std::string name, void (Owner::*fn)(const std::string&)) {
        return Add(std::move(name), ArgKind::String, [fn](Component& c, const HandlerArg& a) { (Cast(c).*fn)(a.s); });
    }

private:
    static T& Cast(Component& c) { return static_cast<T&>(c); }
    template <class M, class Owner>
    static auto HoldsIn(M Owner::*member) {
        auto holds = detail::Holds(member);
        using Fn = std::function<bool(const void*, const Json&, LoadContext&)>;
        if (!holds) return Fn{};
        // The owner arrives as a component of class T; Owner is T or one of its bases.
        return Fn([holds](const void* owner, const Json& j, LoadContext& ctx) {
            return holds(static_cast<const Owner*>(static_cast<const T*>(static_cast<const Component*>(owner))), j, ctx);
        });
    }
    ClassBuilder& Add(std::string name, ArgKind kind, std::function<void(Component&, const HandlerArg&)> fn) {
        m_info.handlers.push_back({std::move(name), kind, std::move(fn)});
        return *this;
    }
    ClassRegistry& m_reg;
    ClassInfo& m_info;
};

template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : m_info(info) {}
    /// A field of the record, with its one-line meaning.
    template <class M>
    RecordBuilder& Field(std::string name, M R::*member, std::string doc = {}) {
        FieldInfo& f = m_info.fields.emplace_back();
        f.name = std::move(name);
        f.doc = std::move(doc);
        f.read = [member](void* owner, const Json& j, LoadContext& ctx) { ReadValue(j, static_cast<R*>(owner)->*member, ctx); };
        f.write = [member](const void* owner, const ClassRegistry& reg) { return ToJson(static_cast<const R*>(owner)->*member, reg); };
        f.schema = [](const ClassRegistry& reg, bool allowEmpty) { return SchemaOf(Tag<M>{}, reg, allowEmpty); };
        f.holds = detail::Holds(member);
        return *this;
    }
    /// Marks the field declared last as required.
    RecordBuilder& Required() {
        MarkLastRequired(m_info.fields, m_info.name);
        return *this;
    }

private:
    RecordInfo& m_info;
};

template <class T>
ClassBuilder<T> ClassRegistry::Class(std::string name, std::string baseName) {
    static_assert(std::is_base_of_v<Component, T>, "only components are classes; use Record for plain data");
    ClassInfo& info = AddClass(std::move(name), std::move(baseName), typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    return ClassBuilder<T>(*this, info);
}

template <class R>
RecordBuilder<R> ClassRegistry::Record(std::string name) {
    RecordInfo& r = m_records.emplace_back();
    r.name = std::move(name);
    r.type = typeid(R);
    r.make = [] { return std::shared_ptr<void>(std::make_shared<R>()); };
    return RecordBuilder<R>(r);
}

}  // namespace tr
