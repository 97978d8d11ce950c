#pragma once
// VYX_NO_DANGLING marks a function whose returned reference is to what the
// function keeps (a cache, a store, a static record), never to one of its
// arguments. GCC 13 and later warn when such a reference is bound to a call
// given a temporary argument, reading the call alone; from GCC 14 on this
// mark tells them otherwise.

#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(gnu::no_dangling)
#define VYX_NO_DANGLING [[gnu::no_dangling]]
#endif
#endif
#ifndef VYX_NO_DANGLING
#define VYX_NO_DANGLING
#endif
