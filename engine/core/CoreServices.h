#pragma once

namespace engine {

class Engine;
class Lifecycle;
class Log;
class Random;
class RoutineScheduler;
class Scene;
class Time;
class TypeRegistry;

// What scene objects and their components reach of the engine that runs them. The
// composition root, `Engine`, implements it, so that the core and the directories
// above it never include the root: each sees only what lies below it.
class CoreServices {
public:
    virtual Log& GetLog() = 0;
    virtual const TypeRegistry& Types() const = 0;
    virtual Lifecycle& GetLifecycle() = 0;
    virtual RoutineScheduler& Routines() = 0;
    virtual Scene& GetScene() = 0;
    virtual Time& GetTime() = 0;
    virtual Random& GetRandom() = 0;
    // The whole engine, for game code, which may see every service.
    virtual Engine& GetEngine() = 0;

protected:
    ~CoreServices() = default;
};

}  // namespace engine
