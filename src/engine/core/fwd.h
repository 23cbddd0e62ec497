// Forward declarations of the core module's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace eng {

class Clock;
class Engine;
struct EngineConfig;
class FrameLoop;
class Logger;
class MainThreadQueue;
struct MethodInfo;
class RandomSource;
class Service;
class Subscription;
struct SubscriptionLink;
class SubscriptionSource;
class TimeSource;
struct TypeInfo;
class TypeRegistry;
class VirtualTimeSource;

}  // namespace eng
