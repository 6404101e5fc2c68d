/*
 * Maps ids to objects through one slot table shared by the whole process. The constructor takes a
 * freed slot or appends one, and the destructor empties the slot and raises its generation. Find
 * compares generations, so an old id stops matching even when another object has moved into the
 * slot.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace tr {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 reserved for "no object"
    std::vector<std::uint32_t> free;
    std::uint32_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Object::Object() {
    Table& t = table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    m_id = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& s = t.slots[m_id.index];
    s.object = nullptr;
    // An object with id {3, 1} leaves slot 3 at generation 2, so Find({3, 1}) gives null whoever
    // takes the slot next.
    ++s.generation;
    t.free.push_back(m_id.index);
    --t.live;
}

Object* Object::Find(ObjectId id) {
    if (!id) return nullptr;
    Table& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::uint32_t Object::LiveCount() { return table().live; }

}  // namespace tr
