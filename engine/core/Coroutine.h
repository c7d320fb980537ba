#pragma once

// The web toolchain ships only the experimental coroutine header; everything else
// uses the standard one. Engine code names coroutine types only through here.
#if __has_include(<coroutine>) && !defined(VELMORA_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
