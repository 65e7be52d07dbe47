<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ExperimentFile</name>
    <message>
        <source>文件格式不对</source>
        <translation>Wrong file format</translation>
    </message>
</context>
<context>
    <name>Kind</name>
    <message>
        <source>光线</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>方形玻璃</source>
        <translation>Glass block</translation>
    </message>
    <message>
        <source>三角形玻璃</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>理想凸透镜</source>
        <translation>Convex lens</translation>
    </message>
    <message>
        <source>理想凹透镜</source>
        <translation>Concave lens</translation>
    </message>
    <message>
        <source>凸面镜</source>
        <translation>Convex mirror</translation>
    </message>
    <message>
        <source>凹面镜</source>
        <translation>Concave mirror</translation>
    </message>
    <message>
        <source>镜子</source>
        <translation>Plane mirror</translation>
    </message>
    <message>
        <source>普通线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>quarnex::TForm1</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>动态运行</source>
        <translation>Live run</translation>
    </message>
</context>
</TS>
