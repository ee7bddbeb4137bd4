#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

// Bases that give a class one reachable instance. They have no fields, so a class built on one is registered with
// Component as its base.

/// The first shown T, or else a new one on an object of its own, named with the prefix and the class.
template <class T>
Ref<T> FindOrCreate(const std::string& namePrefix, bool keepNewOne) {
    if (const Ref<T> found = World::First<T>()) {
        return found;
    }
    const Ref<Object> holder = Object::Create(namePrefix + TypeName(typeid(T)));
    if (keepNewOne) {
        holder->KeepAcrossScenes();
    }
    return holder->Add<T>();
}

/// A component that is looked for, and made if need be, whenever it is asked for.
template <class T>
class WSingleMono : public Component {
public:
    static Ref<T> self() { return FindOrCreate<T>("WS_", true); }
};

/// A component that is made on demand, until something other than DestorySingleton destroys it. The world that
/// follows, after the engine's end, makes it anew.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (applicationIsQuitting && quitInWorld != World::ClearCount()) {
            applicationIsQuitting = false;
        }
        if (applicationIsQuitting) {
            return nullptr;
        }
        if (!_instance) {
            _instance = FindOrCreate<T>("(singleton) ", true);
        }
        return _instance;
    }

    static void DestorySingleton() {
        if (_instance) {
            ClearMode = true;
            _instance->Owner().Destroy();
        }
        _instance = nullptr;
    }

protected:
    void OnDestroy() override {
        if (!ClearMode) {
            applicationIsQuitting = true;
            quitInWorld = World::ClearCount();
        }
        ClearMode = false;
    }

private:
    static inline Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
    static inline int quitInWorld = 0;
    static inline bool ClearMode = false;
};

/// A plain object that is made on first use.
template <class T>
class TSingleton {
public:
    static T& GetSingleton() {
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    static void RleaseSingleton() { instance.reset(); }

private:
    static inline std::unique_ptr<T> instance;
};

/// A component that a scene has to supply.
template <class T>
class USingletonMono : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            instance = World::First<T>();
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
};

/// A component of which the first one created is the instance; asking for it makes one if there is none.
template <class T>
class VeskoInstanceMono : public Component {
public:
    static Ref<T> Instance() {
        if (!m_instance) {
            m_instance = FindOrCreate<T>("", false);
            static_cast<VeskoInstanceMono&>(*m_instance).OnInstance();
        }
        return m_instance;
    }

    static bool HasInstance() { return mHasInstance; }

protected:
    virtual void OnInstance() {}
    void DontDestroy() { m_instance->Owner().KeepAcrossScenes(); }

    void OnCreate() override {
        if (!m_instance) {
            mHasInstance = true;
            m_instance = static_cast<T*>(this);
            OnInstance();
        }
    }

    void OnDestroy() override {
        if (m_instance) {
            mHasInstance = false;
            m_instance->Owner().Destroy();
        }
    }

private:
    static inline Ref<T> m_instance;
    static inline bool mHasInstance = false;
};

namespace utility {

/// The utility library's plain single instance, which can have an object in the scene to hang things on.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    static Ref<Object> Trans() {
        if (!mTrans) {
            mTrans = Object::Create(TypeName(typeid(T)));
        }
        return mTrans;
    }

private:
    static inline Ref<Object> mTrans;
};

}  // namespace utility
