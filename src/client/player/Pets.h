#pragma once

#include "base/services/Table.h"
#include "client/player/Pet.h"
#include "core/Random.h"

namespace zizovu {

/// The kinds of pet there are. Those that the player owns are in the record.
class Pets {
public:
    Pets(const Log& log, const SearchPath& paths, Random& random) : table_(log, paths, "Pet_Sets"), random_(random) {}

    /// Type 1 first.
    const std::vector<PetData>& rows() const { return table_.rows(); }
    /// Null for a type that is not in the table.
    const PetData* get_pet_data(int type) const { return table_.row(type); }
    std::optional<Pet> make(int id, int type) const;

    /// Any type of that level; none when it has no rows. Without a level, low ones are likelier and 5 never comes.
    std::optional<int> get_random_pet_type(std::optional<int> lv = {});

private:
    Table<PetData> table_;
    Random& random_;
};

} // namespace zizovu
