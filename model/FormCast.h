#pragma once
// The cast of a form object to its class. Nearly every lookup asks for the
// exact class the object was made as, which a type comparison answers without
// the hierarchy walk of dynamic_cast; any other class still goes through
// dynamic_cast, so the answer is always the same as dynamic_cast's.
#include <typeinfo>

template <class T, class B>
T *formCast(B *object)
{
    if (!object)
        return nullptr;
    if (typeid(*object) == typeid(T))
        return static_cast<T *>(object);
    return dynamic_cast<T *>(object);
}
