/*
 * Gives a type's short and full names, working them out once per type in the template form.
 */
#pragma once

#include <string>
#include <typeinfo>

namespace Pelmar::Engine {

struct TypeName {
    std::string shortName;  ///< "Badge"
    std::string fullName;   ///< "Pelmar.UI.Badge"
};

TypeName NameOf(const std::type_info& type);

template <class T>
const TypeName& NameOf() {
    static const TypeName name = NameOf(typeid(T));
    return name;
}

}  // namespace Pelmar::Engine
