/*
 * Keeps a selected scene object and a map of pending edits, and turns those edits into changes to
 * prefab files. Each setter changes the live object first and then records the edit under the
 * object's id, so the running game shows the result before anything is saved. Saving finds each
 * object's JSON node by its address in the loaded prefab, turns that into a JSON pointer, and
 * applies the change at the same pointer in the file as read from disk. Edits that fail to reach
 * their file stay in the map for the next save.
 */
#include "game/debug/LiveEditorModel.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/LoadContext.h"
#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "tools/prefabfmt/PrefabFormat.h"

namespace game {
namespace {

// Index in the high half, generation in the low half: index 3 with generation 2 gives 3 * 2^32 +
// 2. An object with the same index but another generation gets its own entry.
std::uint64_t Key(const tr::Object& o) { return (std::uint64_t(o.Id().index) << 32) | o.Id().generation; }

// The JSON pointer of `target` inside `root`, found by address; false when it is not there.
bool PointerTo(const tr::Json& root, const tr::Json* target, std::string& out) {
    // Nodes are compared by address, not by value, because two nodes with equal contents may sit
    // in different places. `target` must therefore point into this very tree; a copy of the node
    // is not found.
    if (&root == target) return true;
    if (root.is_object()) {
        for (auto it = root.begin(); it != root.end(); ++it) {
            std::string inner;
            if (PointerTo(*it, target, inner)) {
                // The path is built from the inside out as the recursion returns: a target at
                // index 2 of "children" yields "/2" first, then "/children/2". The root itself
                // keeps the empty pointer.
                out = "/" + it.key() + inner;
                return true;
            }
        }
    } else if (root.is_array()) {
        for (std::size_t i = 0; i < root.size(); ++i) {
            std::string inner;
            if (PointerTo(root[i], target, inner)) {
                out = "/" + std::to_string(i) + inner;
                return true;
            }
        }
    }
    return false;
}

// The kind of editor a field's schema asks for.
LiveEditorModel::Kind KindOf(const tr::Json& schema, const tr::ClassRegistry& registry, std::vector<std::string>& choices) {
    using Kind = LiveEditorModel::Kind;
    const tr::Json* s = &schema;
    // A schema that offers alternatives is judged by its first one; the rest are ignored.
    if (s->contains("anyOf") && (*s)["anyOf"].is_array() && !(*s)["anyOf"].empty()) s = &(*s)["anyOf"][0];
    if (s->contains("$ref")) {
        std::string ref = (*s)["$ref"].get<std::string>();
        if (ref == "#/$defs/value.Color") return Kind::Colour;
        if (ref == "#/$defs/value.Sprite") return Kind::Sprite;
        if (ref == "#/$defs/value.Vec2") return Kind::Pair;
        if (ref.rfind("#/$defs/enum.", 0) == 0) {
            // The prefix "#/$defs/enum." is 13 characters long, so "#/$defs/enum.Side" leaves
            // "Side" to look up in the registry.
            std::string name = ref.substr(13);
            for (const tr::EnumInfo& e : registry.Enums())
                if (e.name == name)
                    for (auto& [valueName, value] : e.values) choices.push_back(valueName);
            // An enumeration that is not registered, or has no values, would give an empty list to
            // choose from, so it falls back to Other.
            return choices.empty() ? Kind::Other : Kind::Choice;
        }
        return Kind::Other;
    }
    // A "type" that is missing or is not a single string, such as a list of types, counts as empty
    // and ends up as Other.
    std::string type = s->contains("type") && (*s)["type"].is_string() ? (*s)["type"].get<std::string>() : "";
    if (type == "integer") return Kind::Integer;
    if (type == "number") return Kind::Number;
    if (type == "boolean") return Kind::Flag;
    if (type == "string") return Kind::Text;
    return Kind::Other;
}

// The chain of objects built from the same prefab as `o`, up to its top: that top and its source.
const tr::SceneObject* PrefabTop(const tr::SceneObject& o) {
    const tr::SceneObject* top = &o;
    // The caller must make sure that `o` has a prefabSource, since it is read here unchecked. The
    // climb stops at the first parent that has no source or comes from another prefab, so for an
    // object nested in a placed prefab the result is the root of that instance.
    while (top->Parent() && top->Parent()->prefabSource && top->Parent()->prefabSource->prefab == o.prefabSource->prefab)
        top = top->Parent();
    return top;
}

// As a designer writes numbers: 12, not 12.0.
prefabfmt::OrderedJson PrefabValue(const tr::Json& value) {
    if (value.is_number_float()) {
        double v = value.get<double>();
        // Below 1e15 a double holds whole numbers exactly and the cast to a 64-bit integer cannot
        // overflow. So 12.0 becomes 12, while 12.5, 1e20 and non-finite values stay doubles.
        if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return static_cast<std::int64_t>(v);
        return v;
    }
    if (value.is_array()) {
        prefabfmt::OrderedJson out = prefabfmt::OrderedJson::array();
        for (const tr::Json& item : value) out.push_back(PrefabValue(item));
        return out;
    }
    if (value.is_object()) {
        prefabfmt::OrderedJson out = prefabfmt::OrderedJson::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = PrefabValue(*it);
        return out;
    }
    // Strings, integers, booleans and null pass through text, which carries them from one JSON
    // type to the other unchanged.
    return prefabfmt::OrderedJson::parse(value.dump());
}

// Binary mode keeps line endings as they are on disk. When the file cannot be opened, `text` is
// left as it was.
bool ReadFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The text goes to a neighbouring ".saving" file that is then renamed over the real one, so a
// write that fails half way leaves the old prefab whole.
bool WriteFile(const std::string& file, const std::string& text) {
    std::string temp = file + ".saving";
    {
        // The inner block closes the stream before the rename, because some platforms refuse to
        // rename a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

// The engine is held by reference and must outlive the model.
LiveEditorModel::LiveEditorModel(tr::Engine& engine, std::string saveRoot) : m_engine(engine), m_saveRoot(std::move(saveRoot)) {}

void LiveEditorModel::Select(tr::SceneObject* object) { m_selected = object; }
// The selection is a weak handle that is resolved on each call, so callers must expect null, both
// with nothing selected and once the object is gone.
tr::SceneObject* LiveEditorModel::Selected() const { return m_selected.Get(); }

tr::SceneObject* LiveEditorModel::PickAt(tr::Vec2 screen) const {
    tr::Camera camera = m_engine.MainCamera();
    tr::Vec2 world = camera.ScreenToWorld(screen);
    tr::SceneObject* found = nullptr;
    // Tree order is drawing order: the last hit is the top-most.
    std::function<void(tr::SceneObject&)> walk = [&](tr::SceneObject& o) {
        // An inactive object hides its whole subtree. An object that is merely not drawn does not:
        // its children are still tried below.
        if (!o.ActiveInHierarchy()) return;
        const tr::Graphic* graphic = o.GetComponent<tr::Graphic>();
        // A see-through cover (a dark mask at rest, a touch catcher) is not what the designer points at.
        bool drawn = graphic && graphic->Enabled() && graphic->m_Color.a > 0.01f;
        // Later hits overwrite earlier ones, so a child wins over its parent and a later sibling
        // over an earlier one.
        if (drawn && o.Layout().ContainsWorldPoint(world)) found = &o;
        for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i));
    };
    walk(m_engine.GetScene().Root());
    return found;
}

std::vector<tr::Vec2> LiveEditorModel::ScreenCorners(const tr::SceneObject& object) const {
    tr::Camera camera = m_engine.MainCamera();
    std::vector<tr::Vec2> out;
    for (tr::Vec2 corner : object.Layout().WorldCorners()) out.push_back(camera.WorldToScreen(corner));
    return out;
}

std::string LiveEditorModel::SourceFile(const tr::SceneObject& object) const {
    // The source is checked before PrefabTop is called, since that function reads it without a
    // check.
    const tr::PrefabSource* src = object.prefabSource.get();
    if (!src || !src->prefab) return "made at run time";
    const tr::PrefabSource* top = PrefabTop(object)->prefabSource.get();
    if (top->placement && top->placedIn) {
        // Only the root of an instance is named by the file that places it, because its layout is
        // saved there. Objects deeper inside are named by the inner prefab.
        if (PrefabTop(object) == &object) return top->placedIn->path + ".json (an instance of " + src->prefab->path + ")";
        return src->prefab->path + ".json (inside an instance)";
    }
    return src->prefab->path + ".json";
}

std::vector<LiveEditorModel::FieldRow> LiveEditorModel::Fields() const {
    std::vector<FieldRow> rows;
    tr::SceneObject* o = Selected();
    if (!o) return rows;
    const tr::ClassRegistry& registry = m_engine.Registry();
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
        const tr::Component* c = o->ComponentAt(i);
        const tr::ClassInfo* cls = registry.ClassOf(*c);
        // A component whose class is not registered gives no rows but still uses up its index, so
        // `row.component` can be handed straight to SetField.
        if (!cls) continue;
        for (const tr::FieldInfo* f : registry.AllFields(*cls)) {
            FieldRow row;
            row.component = i;
            row.className = cls->name;
            row.name = f->name;
            row.doc = f->doc;
            tr::Json schema = f->schema(registry, !f->required);
            row.kindName = schema.contains("title") && schema["title"].is_string() ? schema["title"].get<std::string>() : "";
            row.kind = KindOf(schema, registry, row.choices);
            row.value = f->write(c, registry);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

LiveEditorModel::Edit& LiveEditorModel::EditOf(tr::SceneObject& object) {
    // Creates the entry on the first edit and finds it again afterwards. The label is taken now
    // because the path can no longer be asked for once the object is gone.
    Edit& e = m_edits[Key(object)];
    e.object = &object;
    e.label = object.Path();
    return e;
}

bool LiveEditorModel::SetField(std::size_t component, const std::string& field, const tr::Json& value) {
    tr::SceneObject* o = Selected();
    tr::Component* c = o ? o->ComponentAt(component) : nullptr;
    const tr::ClassRegistry& registry = m_engine.Registry();
    const tr::ClassInfo* cls = c ? registry.ClassOf(*c) : nullptr;
    // Each lookup depends on the one before, so a missing selection, component, class or field all
    // arrive here as a null `f` and share one error.
    const tr::FieldInfo* f = cls ? registry.FindField(*cls, field) : nullptr;
    if (!f) {
        tr::Log::Error("live editor: no field '" + field + "' on component " + std::to_string(component) +
                       (o ? " of '" + o->Path() + "'" : std::string(" (nothing selected)")));
        return false;
    }
    tr::LoadContext ctx(m_engine.Registry(), m_engine.Assets(), "live editor");
    // The path, class and field name are set before the read so that a message from the reader can
    // say where the bad value was.
    ctx.objectPath = o->Path();
    ctx.componentType = cls->name;
    tr::FieldScope scope(ctx, field);
    f->read(c, value, ctx);
    ctx.RunFixups();
    // Checked after both the read and the fixups, so an error from either keeps the edit out of
    // the pending list.
    if (ctx.ErrorCount() > 0) return false;  // the reader named the fault
    // Counts the earlier components of the same class, because the index in the live object need
    // not match the one in the file. With Text, Image, Text, component 2 is occurrence 1 of Text.
    std::size_t occurrence = 0;
    for (std::size_t i = 0; i < component; ++i)
        if (registry.ClassOf(*o->ComponentAt(i)) == cls) ++occurrence;
    Edit& e = EditOf(*o);
    for (FieldEdit& fe : e.fields)
        if (fe.className == cls->name && fe.occurrence == occurrence && fe.field == field) {
            // A second edit of the same field replaces the first: setting 5 and then 8 leaves one
            // entry holding 8.
            fe.value = value;
            return true;
        }
    e.fields.push_back({cls->name, occurrence, field, value});
    return true;
}

void LiveEditorModel::SetPosition(tr::Vec2 position) {
    tr::SceneObject* o = Selected();
    if (!o) return;
    // Rounded to whole units, so (10.4, -3.6) becomes (10, -4). Only a flag is recorded; Save
    // reads the position from the object itself, so a long drag still ends as one change.
    o->Layout().anchoredPosition = {std::round(position.x), std::round(position.y)};
    EditOf(*o).position = true;
}

void LiveEditorModel::SetSize(tr::Vec2 size) {
    tr::SceneObject* o = Selected();
    if (!o) return;
    o->Layout().sizeDelta = {std::round(size.x), std::round(size.y)};
    EditOf(*o).size = true;
}

void LiveEditorModel::SetActive(bool active) {
    tr::SceneObject* o = Selected();
    if (!o) return;
    o->SetActive(active);
    EditOf(*o).active = true;
}

std::vector<std::string> LiveEditorModel::Pending() const {
    std::vector<std::string> lines;
    // Lines follow the map's key order, which is by object id, not the order in which the edits
    // were made.
    for (auto& [key, e] : m_edits) {
        std::string what;
        if (e.position) what += " position";
        if (e.size) what += " size";
        if (e.active) what += " active";
        for (const FieldEdit& f : e.fields) what += " " + f.className + "." + f.field;
        lines.push_back(e.label + ":" + what);
    }
    return lines;
}

LiveEditorModel::SaveReport LiveEditorModel::Save() {
    SaveReport report;
    const tr::ClassRegistry& registry = m_engine.Registry();
    // Each file once, with every edit that lands in it.
    struct Change {
        std::string pointer;  // the node to change
        std::function<void(prefabfmt::OrderedJson&)> apply;
    };
    std::map<std::string, std::vector<Change>> byFile;  // asset path -> changes
    std::vector<std::uint64_t> saved;
    for (auto& [key, e] : m_edits) {
        tr::SceneObject* o = e.object.Get();
        if (!o) {
            report.refused.push_back(e.label + ": the object is gone; its edits are dropped");
            // Listed as saved only so that the clean-up at the end removes it; there is no object
            // left to write from. The refusals further down do not add the key, so those edits
            // stay pending.
            saved.push_back(key);
            continue;
        }
        const tr::PrefabSource* src = o->prefabSource.get();
        if (!src || !src->prefab || !src->node) {
            report.refused.push_back(e.label + ": made at run time, not read from a prefab");
            continue;
        }
        const tr::SceneObject* top = PrefabTop(*o);
        const tr::PrefabSource* topSource = top->prefabSource.get();
        bool inInstance = topSource->placement != nullptr;
        // The file that places an instance has no node for the objects inside it, and changing the
        // inner prefab would alter its other instances too.
        if (inInstance && top != o) {
            report.refused.push_back(e.label + ": part of an instance of " + src->prefab->path +
                                     "; change that prefab on its own");
            continue;
        }
        // An instance's root keeps its layout and active flag in the placement; its fields are the inner prefab's.
        if (inInstance && !e.fields.empty()) {
            // The whole object is refused here, including a move made along with the field edit,
            // so nothing is saved by halves.
            report.refused.push_back(e.label + ": an instance of " + src->prefab->path +
                                     " overrides only its name, active flag and layout; change its fields in that prefab");
            continue;
        }
        // For an instance's root the layout goes to the placing file and its placement node; for
        // other objects it goes to the node they were built from.
        const tr::PrefabPtr& layoutPrefab = inInstance ? topSource->placedIn : src->prefab;
        const tr::Json* layoutNode = inInstance ? topSource->placement : src->node;
        std::string layoutPointer, nodePointer;
        if (!PointerTo(layoutPrefab->root, layoutNode, layoutPointer) || !PointerTo(src->prefab->root, src->node, nodePointer)) {
            report.refused.push_back(e.label + ": its place in " + src->prefab->path + " is no longer known");
            continue;
        }
        const tr::RectTransform& r = o->Layout();
        tr::Json position = tr::ToJson(r.anchoredPosition, registry), size = tr::ToJson(r.sizeDelta, registry);
        bool active = o->ActiveSelf();
        bool moved = e.position, resized = e.size, toggled = e.active;
        // Layout and flag values are those the object has at the moment of saving. They are copied
        // into the closure, which runs later, after all edits have been sorted by file.
        if (moved || resized || toggled)
            byFile[layoutPrefab->path].push_back({layoutPointer, [=](prefabfmt::OrderedJson& node) {
                                                      if (toggled) {
                                                          // Active is written by leaving the key out; only an
                                                          // inactive object carries "active": false.
                                                          if (active) node.erase("active");
                                                          else node["active"] = false;
                                                      }
                                                      if (moved) node["layout"]["position"] = PrefabValue(position);
                                                      if (resized) node["layout"]["size"] = PrefabValue(size);
                                                  }});
        for (const FieldEdit& f : e.fields) {
            std::string className = f.className, field = f.field;
            std::size_t occurrence = f.occurrence;
            tr::Json value = f.value;
            std::string label = e.label;
            // `report` is captured by reference, which holds because the closures run before this
            // function returns.
            byFile[src->prefab->path].push_back({nodePointer, [=, &report](prefabfmt::OrderedJson& node) {
                                                     std::size_t seen = 0;
                                                     if (node.contains("components"))
                                                         for (auto& c : node["components"])
                                                             if (c.value("type", "") == className && seen++ == occurrence) {
                                                                 c[field] = PrefabValue(value);
                                                                 return;
                                                             }
                                                     report.refused.push_back(label + ": its " + className +
                                                                              " was added at run time, not in the prefab");
                                                 }});
        }
        saved.push_back(key);
    }
    std::vector<std::string> failedFiles;
    for (auto& [assetPath, changes] : byFile) {
        std::string file = m_saveRoot + "/" + assetPath + ".json";
        std::string text, error;
        prefabfmt::Document doc;
        if (!ReadFile(file, text) || !prefabfmt::ParseDocument(text, doc, error)) {
            report.refused.push_back(file + ": cannot be read" + (error.empty() ? "" : " (" + error + ")") + "; nothing written");
            failedFiles.push_back(assetPath);
            continue;
        }
        bool placed = true;
        for (Change& c : changes) {
            prefabfmt::OrderedJson::json_pointer pointer(c.pointer);
            // The pointer comes from the prefab in memory, while the file may have changed since
            // it was loaded. It is tested first because indexing a missing place would create it.
            if (!doc.root.contains(pointer) || !doc.root[pointer].is_object()) {
                placed = false;
                break;
            }
            // Changes only the parsed document. The file is written after all its changes have
            // found their place, so one missing node leaves the whole file untouched.
            c.apply(doc.root[pointer]);
        }
        if (!placed) {
            report.refused.push_back(file + ": differs from what the game loaded; reload it, nothing written");
            failedFiles.push_back(assetPath);
            continue;
        }
        std::string formatted = prefabfmt::FormatDocument(doc);
        if (!WriteFile(file, formatted)) {
            report.refused.push_back(file + ": cannot be written");
            failedFiles.push_back(assetPath);
            continue;
        }
        report.written.push_back(file);
        // The copy the game serves, when it is another file, so a reload shows the change.
        if (auto served = m_engine.Assets().FileFor(assetPath, ".json")) {
            std::error_code ec;
            // If the two paths cannot be compared, `equivalent` returns false and the served copy
            // is written anyway.
            if (!std::filesystem::equivalent(*served, file, ec) && !WriteFile(*served, formatted))
                report.refused.push_back(*served + ": the served copy could not be updated");
        }
    }
    // Edits whose file failed stay for another try.
    for (std::uint64_t key : saved) {
        auto it = m_edits.find(key);
        if (it == m_edits.end()) continue;
        bool keep = false;
        if (tr::SceneObject* o = it->second.object.Get(); o && o->prefabSource && o->prefabSource->prefab) {
            const tr::PrefabSource* top = PrefabTop(*o)->prefabSource.get();
            // An edit is kept when either its own prefab or the one that places it failed. Edits
            // of gone objects never get here and are erased.
            for (const std::string& f : failedFiles)
                keep = keep || f == o->prefabSource->prefab->path || (top->placedIn && f == top->placedIn->path);
        }
        if (!keep) m_edits.erase(it);
    }
    for (const std::string& line : report.refused) tr::Log::Warning("live editor: " + line);
    for (const std::string& line : report.written) tr::Log::Info("live editor: saved " + line);
    return report;
}

}  // namespace game
