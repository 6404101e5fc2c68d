#pragma once
// What the designer's live editor knows and does, without any window: picks objects of the live
// scene, reads and edits their layout and registered fields through the class registry, and
// writes the edits back into the prefab files the objects came from, through the prefab
// formatter, changing nothing else in those files.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace tr {
class Engine;
class SceneObject;
}  // namespace tr

namespace game {

class LiveEditorModel {
public:
    /// How a field is edited; Other is shown but only the file can change it.
    enum class Kind { Integer, Number, Flag, Text, Pair, Colour, Sprite, Choice, Other };

    struct FieldRow {
        std::size_t component = 0;  // index among the selected object's components
        std::string className;
        std::string name;
        std::string doc;       // the registry's one line: what the field is for
        std::string kindName;  // the schema's title ("number", "sprite path", ...)
        Kind kind = Kind::Other;
        tr::Json value;
        std::vector<std::string> choices;  // the names of an enumeration
    };

    struct SaveReport {
        std::vector<std::string> written;  // files written
        std::vector<std::string> refused;  // edits that could not be saved, and why
    };

    /// `saveRoot` is the asset folder the prefab files are written to (the source tree's, so the
    /// next build carries the change); the served copy is updated too when it is another file.
    LiveEditorModel(tr::Engine& engine, std::string saveRoot);

    void Select(tr::SceneObject* object);
    tr::SceneObject* Selected() const;
    /// The top-most drawn object under a screen point (pixels, origin bottom-left), or null.
    tr::SceneObject* PickAt(tr::Vec2 screen) const;
    /// The selected object's rectangle in screen pixels (origin bottom-left), as its four corners.
    std::vector<tr::Vec2> ScreenCorners(const tr::SceneObject& object) const;

    /// The prefab file the object was read from ("Prefabs/Missions/Mission1.json"; an instance's
    /// root names the file that places it), or "made at run time".
    std::string SourceFile(const tr::SceneObject& object) const;

    /// The registered fields of every component of the selected object, base fields first.
    std::vector<FieldRow> Fields() const;
    /// Sets a field live (read as the prefab reader reads it) and keeps it for saving; false, with
    /// a log line, when the value does not read or the field is unknown.
    bool SetField(std::size_t component, const std::string& field, const tr::Json& value);
    /// Moves or resizes the selected object, snapped to whole units, and keeps it for saving.
    void SetPosition(tr::Vec2 position);
    void SetSize(tr::Vec2 size);
    void SetActive(bool active);

    /// One line per kept edit: "Prefabs/Missions/Mission1.json: Room/Door position".
    std::vector<std::string> Pending() const;
    /// Writes every kept edit into its prefab file; the edits that were written are forgotten.
    SaveReport Save();

private:
    struct FieldEdit {
        std::string className;
        std::size_t occurrence = 0;  // among the object's components of that class
        std::string field;
        tr::Json value;
    };
    struct Edit {
        tr::Ref<tr::SceneObject> object;
        std::string label;  // the object's path, for the report
        bool position = false, size = false, active = false;
        std::vector<FieldEdit> fields;
    };
    Edit& EditOf(tr::SceneObject& object);

    tr::Engine& m_engine;
    std::string m_saveRoot;
    tr::Ref<tr::SceneObject> m_selected;
    std::map<std::uint64_t, Edit> m_edits;  // by object id
};

}  // namespace game
