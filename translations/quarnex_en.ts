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
<context>
    <name>quarnex::WebPage</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开实验</source>
        <translation>Open experiment</translation>
    </message>
    <message>
        <source>选择一个实验文件 (.qvr) 打开, 或者把它拖到本页上。</source>
        <translation>Choose an experiment file (.qvr) to open, or drag it onto this page.</translation>
    </message>
    <message>
        <source>打开实验…</source>
        <translation>Open experiment…</translation>
    </message>
</context>
</TS>
