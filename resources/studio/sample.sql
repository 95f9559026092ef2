-- The sample plant, added to an empty project: a boiler house, a bottling line and a weighbridge.

INSERT INTO TpdbDevices (ID, Name, ShortDescriptor, HierarchBrowseSeparator, BlobMode, ProgID, ProgIDConfigTool, Comment) VALUES
  (1, 'BoilerHouse', 'Steam supply', '.', 2, 'Brenntal.BoilerHouse.1', '', 'Two boilers and their feed water'),
  (2, 'Packaging', 'Bottling line', '.', 0, 'Brenntal.Packaging.1', 'Brenntal.AddressConfig', 'Filler, labeller and palletiser'),
  (3, 'Weighbridge', 'Gate 1', '', 3, '<1>SerialLink', '', 'Lorry scale on a serial line');

INSERT INTO TpdbGroups (ID, Name, UpdateRate, AsyncRead, PercentDeadband, ActiveMode, Activation, Comment) VALUES
  (2, 'Fast', 100, -1, 0, 4, '', 'Pressures, speeds and alarms'),
  (3, 'Trends', 5000, -1, 0.5, 4, '', 'Values that are archived'),
  (4, 'Service', 2000, 0, 0, 1, 'ServiceMode', 'Read only during maintenance');

INSERT INTO TpdbUnitClasses (ID, Name, SwitchType, Switch, Comment) VALUES
  (1, 'RawLevel', 0, 'SensorType', 'Counts of the level sensors'),
  (2, 'Temperature', 1, '1031', ''),
  (3, 'Pressure', 1, '1031', ''),
  (4, 'Weight', 1, '1031', '');

INSERT INTO TpdbUnits (ParentID, SwitchID, x1, y1, x2, y2, PhysicalUnitText, Comment) VALUES
  (1, '0', 0, 0, 4095, 100, '%', '0 to 20 mA'),
  (1, '1', 819, 0, 4095, 100, '%', '4 to 20 mA'),
  (2, '1031', 0, 0, 100, 100, '°C', ''),
  (2, '1033', 0, 32, 100, 212, '°F', ''),
  (3, '1031', 0, 0, 1, 1, 'bar', ''),
  (3, '1033', 0, 0, 1, 14.5038, 'psi', ''),
  (4, '1031', 0, 0, 1, 1, 'kg', ''),
  (4, '1033', 0, 0, 1, 2.20462, 'lb', '');

INSERT INTO TpdbStructDefs (ID, Name, OrderByOffset, Comment) VALUES
  (1, 'Motor', -1, 'State of a drive'),
  (2, 'Limits', 0, 'Alarm limits of a measured value'),
  (3, 'Pump', 0, 'A motor with its pressure monitoring');

INSERT INTO TpdbStructMembers (ParentID, Name, OrderNum, DataType, StructID, MinVal, MaxVal, UnitClassIDDisplayDependent, Comment) VALUES
  (1, 'Running', 0.0, 256, 0, NULL, NULL, 0, ''),
  (1, 'Fault', 0.1, 256, 0, NULL, NULL, 0, ''),
  (1, 'Speed', 2, 2, 0, 0, 3000, 0, '1/min'),
  (1, 'Current', 4, 4, 0, 0, 63, 0, 'A'),
  (2, 'Low', 1, 4, 0, NULL, NULL, 0, ''),
  (2, 'High', 2, 4, 0, NULL, NULL, 0, ''),
  (3, 'Drive', 1, 12, 1, NULL, NULL, 0, ''),
  (3, 'Pressure', 2, 4, 0, 0, 25, 3, 'At the outlet'),
  (3, 'PressureLimits', 3, 12, 2, NULL, NULL, 0, '');

INSERT INTO TpdbItems (DeviceID, Name, ItemAccess, DataType, AccessRights, MinVal, MaxVal, UnitClassIDDisplayDependent, Comment) VALUES
  (0, 'ServiceMode', 'ServiceMode', 11, 3, NULL, NULL, 0, 'Switches the group Service on'),
  (0, 'SensorType', 'SensorType', 2, 3, 0, 1, 0, 'Selects the unit of RawLevel'),
  (0, 'Shift', 'Shift', 2, 3, 1, 3, 0, ''),
  (0, 'Operator', 'Operator', 8, 3, NULL, NULL, 0, ''),

  (1, 'OutsideTemperature', 'OutsideTemperature', 4, 1, -40, 60, 2, 'North wall'),
  (1, 'SteamDemand', 'SteamDemand', 4, 1, 0, 24, 0, 't/h'),
  (1, 'EmergencyStop', 'EmergencyStop', 11, 1, NULL, NULL, 0, ''),
  (1, 'Boiler1.Level', 'Boiler1.Level', 2, 1, 0, 4095, 0, ''),
  (1, 'Boiler1.Pressure', 'Boiler1.Pressure', 4, 1, 0, 16, 3, ''),
  (1, 'Boiler1.Temperature', 'Boiler1.Temperature', 4, 1, 0, 250, 2, ''),
  (1, 'Boiler1.Setpoint', 'Boiler1.Setpoint', 4, 3, 4, 13, 3, ''),
  (1, 'Boiler1.Burner.On', 'Boiler1.Burner.On', 11, 3, NULL, NULL, 0, ''),
  (1, 'Boiler1.Burner.Load', 'Boiler1.Burner.Load', 4, 1, 0, 100, 0, '%'),
  (1, 'Boiler1.Burner.Hours', 'Boiler1.Burner.Hours', 3, 1, NULL, NULL, 0, 'Since the last inspection'),
  (1, 'Boiler2.Level', 'Boiler2.Level', 2, 1, 0, 4095, 0, ''),
  (1, 'Boiler2.Pressure', 'Boiler2.Pressure', 4, 1, 0, 16, 3, ''),
  (1, 'Boiler2.Temperature', 'Boiler2.Temperature', 4, 1, 0, 250, 2, ''),
  (1, 'Boiler2.Setpoint', 'Boiler2.Setpoint', 4, 3, 4, 13, 3, 'Stand-by boiler'),
  (1, 'Boiler2.Burner.On', 'Boiler2.Burner.On', 11, 3, NULL, NULL, 0, ''),
  (1, 'Boiler2.Burner.Load', 'Boiler2.Burner.Load', 4, 1, 0, 100, 0, '%'),
  (1, 'Boiler2.Burner.Hours', 'Boiler2.Burner.Hours', 3, 1, NULL, NULL, 0, 'Since the last inspection'),
  (1, 'FeedWater.Level', 'FeedWater.Level', 2, 1, 0, 4095, 0, ''),
  (1, 'FeedWater.Temperature', 'FeedWater.Temperature', 4, 1, 0, 110, 2, ''),
  (1, 'FeedWater.Pump1', 'FeedWater.Pump1', 12, 3, NULL, NULL, 0, ''),
  (1, 'FeedWater.Pump2', 'FeedWater.Pump2', 12, 3, NULL, NULL, 0, 'Stand-by pump'),

  (2, 'Running', 'Line.X0', 11, 1, NULL, NULL, 0, ''),
  (2, 'Product', 'Line.S2', 8, 3, NULL, NULL, 0, ''),
  (2, 'Filler.Speed', 'Filler.W0', 2, 3, 0, 600, 0, 'Bottles per minute'),
  (2, 'Filler.Bottles', 'Filler.D2', 3, 1, NULL, NULL, 0, 'In this shift'),
  (2, 'Filler.Temperature', 'Filler.R6', 4, 1, 0, 30, 2, ''),
  (2, 'Filler.ValveTimes', 'Filler.W10,24', 2, 3, 0, 5000, 0, 'ms, one for each valve'),
  (2, 'Labeller.LabelsLeft', 'Labeller.D0', 3, 1, NULL, NULL, 0, ''),
  (2, 'Labeller.Jam', 'Labeller.X4', 11, 1, NULL, NULL, 0, ''),
  (2, 'Palletiser.Layer', 'Palletiser.B0', 17, 1, 0, 6, 0, ''),
  (2, 'Palletiser.Pallets', 'Palletiser.D2', 3, 1, NULL, NULL, 0, 'In this shift'),

  (3, 'Gross', 'R100', 4, 1, 0, 60000, 4, ''),
  (3, 'Tare', 'R104', 4, 3, 0, 60000, 4, ''),
  (3, 'Stable', 'X108', 11, 1, NULL, NULL, 0, 'The scale has settled'),
  (3, 'SerialNumber', 'S110', 8, 4, NULL, NULL, 0, '');

UPDATE TpdbItems SET UnitClassIDItemDependent = 1 WHERE Name LIKE '%.Level';
UPDATE TpdbItems SET StructID = 3, WriteThru = -1 WHERE Name LIKE 'FeedWater.Pump_';
UPDATE TpdbItems SET FieldSize = 24, WriteThru = -1 WHERE Name = 'Filler.ValveTimes';
-- The setpoints are sent to the server at the start, and their changes are logged.
UPDATE TpdbItems SET DefaultVal = '10', DefaultMode = 6, Options = 2 WHERE Name LIKE '%.Setpoint';

INSERT INTO TpdbConnections (GroupID, ItemID)
  SELECT CASE
    WHEN Name LIKE '%.Pressure' OR Name IN ('EmergencyStop', 'Filler.Speed', 'Labeller.Jam') THEN 2
    WHEN Name LIKE '%.Hours' OR Name IN ('Filler.ValveTimes', 'SerialNumber') THEN 4
    ELSE 1 END, ID
  FROM TpdbItems ORDER BY ID;
INSERT INTO TpdbConnections (GroupID, ItemID)
  SELECT 3, ID FROM TpdbItems WHERE Name LIKE '%Temperature' OR Name = 'SteamDemand' ORDER BY ID;

INSERT INTO TpdbAlign (ItemID) SELECT ID FROM TpdbItems WHERE Name LIKE '%.Setpoint' ORDER BY ID;

WITH Simulated (Item, Function, Parameters) AS (VALUES
  ('OutsideTemperature', 'Function1', '-5;25;0;600;0'),
  ('Boiler1.Level', 'Function2', '1500;3200;2000;10;-10;0;0;0'),
  ('Boiler1.Pressure', 'Function6', '9;11;1;0'),
  ('Boiler1.Burner.On', 'Function3', '0;1;0;60;40;0'),
  ('Filler.Speed', 'Function6', '380;420;5;0'))
INSERT INTO TpdbSimulation (ItemID, SimulationFunction, SimulationParameters)
  SELECT ID, Function, Parameters FROM Simulated JOIN TpdbItems ON Name = Item;

-- An index text bears the full name of its owner, by which it is linked below.
INSERT INTO TidxTexts (ParentID, Name, L1031, L1033) VALUES
  (1, 'ServiceMode', 'Wartungsbetrieb', 'Maintenance mode'),
  (1, 'Shift', 'Laufende Schicht', 'Current shift'),
  (1, 'BoilerHouse.OutsideTemperature', 'Außentemperatur', 'Outside temperature'),
  (1, 'BoilerHouse.SteamDemand', 'Dampfbedarf', 'Steam demand'),
  (1, 'BoilerHouse.EmergencyStop', 'Not-Halt betätigt', 'Emergency stop pressed'),
  (1, 'BoilerHouse.Boiler1.Level', 'Füllstand Kessel 1', 'Level of boiler 1'),
  (1, 'BoilerHouse.Boiler1.Pressure', 'Dampfdruck Kessel 1', 'Steam pressure of boiler 1'),
  (1, 'BoilerHouse.Boiler1.Temperature', 'Dampftemperatur Kessel 1', 'Steam temperature of boiler 1'),
  (1, 'BoilerHouse.Boiler2.Level', 'Füllstand Kessel 2', 'Level of boiler 2'),
  (1, 'BoilerHouse.Boiler2.Pressure', 'Dampfdruck Kessel 2', 'Steam pressure of boiler 2'),
  (1, 'BoilerHouse.FeedWater.Pump1', 'Speisewasserpumpe 1', 'Feed water pump 1'),
  (1, 'Packaging.Filler.Speed', 'Leistung des Füllers', 'Filler speed'),
  (1, 'Packaging.Labeller.Jam', 'Stau am Etikettierer', 'Jam at the labeller'),
  (1, 'Weighbridge.Gross', 'Bruttogewicht', 'Gross weight'),
  (1, 'Motor.Running', 'Motor läuft', 'Motor is running'),
  (1, 'Motor.Fault', 'Störung', 'Fault'),
  (1, 'Motor.Speed', 'Drehzahl', 'Speed');

UPDATE TpdbItems SET TextID = Text.ID FROM TidxTexts AS Text, TpdbDevices AS Channel
  WHERE Channel.ID = DeviceID AND Text.Name = iif(DeviceID = 0, '', Channel.Name || '.') || TpdbItems.Name;
UPDATE TpdbStructMembers SET TextID = Text.ID FROM TidxTexts AS Text, TpdbStructDefs AS Structure
  WHERE Structure.ID = TpdbStructMembers.ParentID AND Text.Name = Structure.Name || '.' || TpdbStructMembers.Name;
