/*
 * Builds the texts for failure reports and writes them to the log.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

// Rethrowing is how the exception behind the pointer can be examined by type. `failure` must not
// be null, and no exception it holds leaves this function.
std::string ReasonOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void ReportFailure(Log& log, std::string_view what, std::exception_ptr failure) {
    log.Error(std::string(what) + " failed: " + ReasonOf(failure));
}

std::string Describe(const Component& component) {
    return component.GetType().name + " on '" + component.GetGameObject().GetName() + "'";
}

}  // namespace engine
