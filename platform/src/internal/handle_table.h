// Slot table behind every opaque handle type. A handle's value packs a slot index and the slot's
// generation, so a handle outlives its object only as a value that no longer resolves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::internal {

// Kind (1..15) tags the handle values of one table, so a handle of another kind never resolves here.
template <typename Handle, typename Object, unsigned Kind> class HandleTable {
    static_assert(Kind >= 1 && Kind <= 15);

public:
    Handle Add(std::unique_ptr<Object> object) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        return Encode(index, slot.generation);
    }

    // Null for null, stale, foreign or malformed handles.
    Object* Get(Handle handle) const {
        const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle);
        if ((value & 0xF) != kTag) return nullptr;
        const std::uint32_t index = static_cast<std::uint32_t>((value >> 4) & 0xFFFFFF);
        const std::uint32_t generation = static_cast<std::uint32_t>(value >> 28) & 0xFFFFF;
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.object.get() : nullptr;
    }

    // Takes the object out; the handle becomes stale at once.
    std::unique_ptr<Object> Remove(Handle handle) {
        if (!Get(handle)) return nullptr;
        const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle);
        const std::uint32_t index = static_cast<std::uint32_t>((value >> 4) & 0xFFFFFF);
        Slot& slot = slots_[index];
        std::unique_ptr<Object> object = std::move(slot.object);
        slot.generation = (slot.generation + 1) & 0xFFFFF;
        if (slot.generation == 0) slot.generation = 1;
        free_.push_back(index);
        return object;
    }

    template <typename Fn> void ForEach(Fn&& fn) const {
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].object) fn(Encode(i, slots_[i].generation), *slots_[i].object);
    }

    std::size_t Size() const { return slots_.size() - free_.size(); }

private:
    static constexpr std::uintptr_t kTag = Kind;

    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };

    static Handle Encode(std::uint32_t index, std::uint32_t generation) {
        const std::uintptr_t value = kTag | (static_cast<std::uintptr_t>(index) << 4) |
                                     (static_cast<std::uintptr_t>(generation) << 28);
        return reinterpret_cast<Handle>(value);
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

} // namespace platform::internal
